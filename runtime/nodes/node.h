#pragma once

#include "platform/com_object.h"
#include "runtime/errors/error_manager.h"
#include "runtime/nodes/call_context.h"
#include "runtime/nodes/event_server.h"
#include "runtime/nodes/node_base.h"
#include "runtime/properties/cache.h"
#include "runtime/properties/coercion_log.h"
#include "runtime/properties/enum_commands.h"
#include "runtime/trace/tracer.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace cvm {

class CObjectModelChildNode;
class CObjectModelNode;

/// The place of a performance monitor, which this driver does not have.
class CPerfMonManager
{};

struct NodeReleaser
{
    void operator()(CObjectModelNode* node) const noexcept;
};

/// A counted reference to the COM object behind a node.
using NodeReference = std::unique_ptr<CObjectModelNode, NodeReleaser>;

NodeReference AddReference(CObjectModelNode* node) noexcept;

/// One child of a repeated-capability collection.
struct CRepCapEntry
{
    std::string physicalName;
    long index;
    ComPtr<IUnknown> unknown; ///< Keeps the other two alive.
    CObjectModelNode* node;
    CCacheManager* cacheManager;
};

/// A repeated capability of a node: its name, its built-in instances and how to make one.
struct RepCapCollection
{
    std::string_view name;
    std::span<const std::string_view> physicalNames;
    CRepCapEntry (*createChild)(std::string_view physicalName, long index);
};

/// One object of the driver's tree, with the managers that every call on it uses.
class CObjectModelNode : public CComObjectRootEx,
                         public CObjectModelNodeBase,
                         public CErrorManager,
                         public CEventServerManager,
                         public CEnumCommandManager,
                         public CCacheManager,
                         public CPerfMonManager,
                         public CCallContextManager,
                         public CCoercionLogManager,
                         public CTraceManager
{
public:
    /// The name of the COM class, which a node also takes as its own once it is initialised.
    std::string_view GetComClassName() const noexcept { return m_className; }
    std::string_view GetName() const noexcept { return m_name; }
    void SetName(std::string_view name) { m_name = name; }

    /// Links the node into the tree and creates its children.
    HRESULT InitializeNode(CObjectModelNode* root, CObjectModelNode* parent);
    /// Detaches and releases the children, then unlinks the node.
    virtual HRESULT CloseNode() noexcept;

    bool IsRoot() const noexcept { return m_root == this; }
    CObjectModelNode* GetRoot() const noexcept { return m_root; }
    CObjectModelNode* GetParent() const noexcept { return m_parent.get(); }
    virtual void SetRoot(CObjectModelNode* root) noexcept;
    void SetParent(CObjectModelNode* parent) noexcept { m_parent = AddReference(parent); }

    /// The root of a child, kept alive for the caller, who need hold no lock. Null on the root itself.
    virtual NodeReference PinRoot() noexcept { return nullptr; }

    /// Tells the node and everything below it that the instrument was reset.
    void NotifyReset();

    /// A collection that does not exist, as before `Initialize`, gives E_UNEXPECTED in these three.
    HRESULT GetRepCapCount(std::string_view collection, long* count) const noexcept;
    HRESULT GetRepCapName(std::string_view collection, long index, BSTR* name) const;
    HRESULT GetRepCapItem(std::string_view collection, BSTR name, REFIID iid, void** item) const;

    CCacheManager* GetChildCacheManager(std::string_view collection, long index) noexcept override;
    CCacheManager* GetRootCacheManager() noexcept override { return m_root; }
    void InvalidateChildCaches() noexcept override;

    std::string_view GetModel() const noexcept final { return CObjectModelNodeBase::GetModel(); }
    bool GetRecordCoercions() const noexcept final { return CObjectModelNodeBase::GetRecordCoercions(); }

    void FinalRelease() noexcept;

protected:
    explicit CObjectModelNode(std::string_view className, std::span<const RepCapCollection> repCaps = {})
        : m_className(className), m_repCaps(repCaps)
    {}

    virtual void OnReset() {}
    /// May append instances to the built-in ones of a collection.
    virtual HRESULT GetAdditionalRepCapNames(std::string_view, std::vector<std::string>&) { return S_OK; }

private:
    using Entries = std::vector<CRepCapEntry>;

    HRESULT InitializeRepCap(const RepCapCollection& collection);
    HRESULT CreateRepCapChild(const RepCapCollection& collection, std::string_view physicalName, Entries& entries);
    HRESULT ReleaseRepCap(std::string_view collection) noexcept;
    const Entries* FindRepCap(std::string_view collection) const noexcept;

    std::string_view m_className;
    std::span<const RepCapCollection> m_repCaps;
    std::string m_name;
    CObjectModelNode* m_root = nullptr;
    NodeReference m_rootReference; // Empty on the root, which would otherwise never be released.
    NodeReference m_parent;
    std::map<std::string_view, Entries> m_collections;
};

} // namespace cvm
