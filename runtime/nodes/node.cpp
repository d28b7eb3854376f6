/*
 * Builds, searches and takes down the tree of object-model nodes. `InitializeNode` attaches a node
 * and then creates its repeated-capability children, which initialize themselves the same way, so
 * one call brings up the whole subtree. `CloseNode` works from the children upwards. An attached
 * child holds a counted reference to the root, so the root cannot be freed until its children are
 * detached.
 */
#include "runtime/nodes/node.h"

namespace cvm {
namespace {

HRESULT CloseAll(const std::vector<CRepCapEntry>& entries) noexcept
{
    for (const CRepCapEntry& entry : entries)
        RETURN_IF_FAILED(entry.node->CloseNode());
    return S_OK;
}

} // namespace

void NodeReleaser::operator()(CObjectModelNode* node) const noexcept
{
    // Nodes are COM objects, so the reference is given back to the count and the node is not
    // deleted here.
    node->GetUnknown()->Release();
}

NodeReference AddReference(CObjectModelNode* node) noexcept
{
    if (node)
        node->GetUnknown()->AddRef();
    return NodeReference(node);
}

HRESULT CObjectModelNode::InitializeNode(CObjectModelNode* root, CObjectModelNode* parent)
{
    OnReset();
    SetName(m_className);
    // Root and parent have to be set before the loop, because `CreateRepCapChild` passes `m_root`
    // and this node to each new child.
    SetRoot(root);
    SetParent(parent);
    for (const RepCapCollection& collection : m_repCaps)
        RETURN_IF_FAILED(InitializeRepCap(collection));
    return S_OK;
}

HRESULT CObjectModelNode::CloseNode() noexcept
{
    // Children are closed first, while this node is still attached to its own root and parent.
    for (const RepCapCollection& collection : m_repCaps)
        RETURN_IF_FAILED(ReleaseRepCap(collection.name));
    SetRoot(nullptr);
    SetParent(nullptr);
    return S_OK;
}

void CObjectModelNode::FinalRelease() noexcept
{
    SetRoot(nullptr);
    SetParent(nullptr);
}

void CObjectModelNode::SetRoot(CObjectModelNode* root) noexcept
{
    m_root = root;
    // The root takes no reference to itself, as that would keep its count from ever reaching zero.
    m_rootReference = AddReference(IsRoot() ? nullptr : root);
}

void CObjectModelNode::NotifyReset()
{
    OnReset();
    for (const auto& [name, entries] : m_collections) {
        for (const CRepCapEntry& entry : entries)
            entry.node->NotifyReset();
    }
}

HRESULT CObjectModelNode::GetRepCapCount(std::string_view collection, long* count) const noexcept
{
    if (!count)
        return E_POINTER;
    const Entries* const entries = FindRepCap(collection);
    if (!entries)
        return E_UNEXPECTED;
    *count = std::ssize(*entries);
    return S_OK;
}

HRESULT CObjectModelNode::GetRepCapName(std::string_view collection, long index, BSTR* name) const
{
    if (!name)
        return E_POINTER;
    long count = 0;
    RETURN_IF_FAILED(GetRepCapCount(collection, &count));
    // Clients count from 1: with two entries, 1 and 2 are valid and 2 reads element 1.
    if (index < 1 || index > count)
        return ReportInvalidValueError("get_Name", "Index", index);
    *name = ToBstr(GetVirtualName((*FindRepCap(collection))[index - 1].physicalName)).Detach();
    return S_OK;
}

HRESULT CObjectModelNode::GetRepCapItem(std::string_view collection, BSTR name, REFIID iid, void** item) const
{
    if (!item)
        return E_POINTER;
    *item = nullptr;
    const Entries* const entries = FindRepCap(collection);
    if (!entries)
        return E_UNEXPECTED;

    const std::string given(Trim(Narrow(View(name))));
    // An empty name is enough when the collection has a single entry. With more it goes through
    // the normal lookup.
    if (given.empty() && entries->size() == 1)
        return entries->front().unknown->QueryInterface(iid, item);

    // The given name may be virtual, so it is mapped to the physical one first. The comparison
    // then ignores case.
    const std::string wanted = ToLower(GetPhysicalName(given));
    for (const CRepCapEntry& entry : *entries) {
        if (ToLower(entry.physicalName) == wanted)
            return entry.unknown->QueryInterface(iid, item);
    }
    return ReportError(IDS_E_IVI_UNKNOWN_PHYSICAL_IDENTIFIER);
}

CCacheManager* CObjectModelNode::GetChildCacheManager(std::string_view collection, long index) noexcept
{
    const Entries* const entries = FindRepCap(collection);
    // Unlike `GetRepCapName`, this index counts from 0. An unknown collection or an index out of
    // range gives null.
    return entries && index >= 0 && index < std::ssize(*entries) ? (*entries)[index].cacheManager : nullptr;
}

void CObjectModelNode::InvalidateChildCaches() noexcept
{
    for (const auto& [name, entries] : m_collections) {
        for (const CRepCapEntry& entry : entries)
            entry.cacheManager->InvalidateAll();
    }
}

HRESULT CObjectModelNode::InitializeRepCap(const RepCapCollection& collection)
{
    std::vector<std::string> names(collection.physicalNames.begin(), collection.physicalNames.end());
    RETURN_IF_FAILED(GetAdditionalRepCapNames(collection.name, names));

    Entries entries;
    // If a later child fails, those already made are closed, which drops their references to the
    // root. Declared after `entries`, so it runs while the list still exists.
    Rollback closeChildren([&] { CloseAll(entries); });
    for (const std::string& name : names)
        RETURN_IF_FAILED(CreateRepCapChild(collection, name, entries));
    // Lookups see the new collection only once all its children are initialized.
    m_collections[collection.name].swap(entries);
    closeChildren.Dismiss();
    return S_OK;
}

HRESULT CObjectModelNode::CreateRepCapChild(const RepCapCollection& collection, std::string_view physicalName,
                                            Entries& entries)
{
    // The list size before the push is the index, so the first child gets 0. The child is added
    // before it is initialized, so that the rollback also closes one that fails halfway.
    entries.push_back(collection.createChild(physicalName, std::ssize(entries)));
    return entries.back().node->InitializeNode(m_root, this);
}

HRESULT CObjectModelNode::ReleaseRepCap(std::string_view collection) noexcept
{
    // Taken out of the map first, so lookups no longer find the children while they close. A
    // collection that is not there counts as success.
    const auto removed = m_collections.extract(collection);
    return removed ? CloseAll(removed.mapped()) : S_OK;
}

const CObjectModelNode::Entries* CObjectModelNode::FindRepCap(std::string_view collection) const noexcept
{
    const auto found = m_collections.find(collection);
    return found == m_collections.end() ? nullptr : &found->second;
}

} // namespace cvm
