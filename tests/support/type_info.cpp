#include "tests/support/type_info.h"

namespace cvm::test {
namespace {

ParameterInfo DescribeParameter(const TypeInfo& owner, const ELEMDESC& element, std::string name)
{
    const TYPEDESC* type = &element.tdesc;
    while (type->vt == VT_PTR)
        type = type->lptdesc;
    ParameterInfo parameter{std::move(name), element.paramdesc.wParamFlags, type->vt};
    if (type->vt != VT_USERDEFINED)
        return parameter;

    TypeInfo referenced;
    ThrowIfFailed(owner->GetRefTypeInfo(type->hreftype, &referenced));
    if (const TYPEATTR attributes = AttributesOf(referenced); attributes.typekind != TKIND_ENUM) {
        parameter.type = VT_UNKNOWN;
        parameter.iid = attributes.guid;
        return parameter;
    }
    VARDESC* first = nullptr;
    ThrowIfFailed(referenced->GetVarDesc(0, &first));
    parameter.type = VT_I4;
    parameter.firstValue = first->lpvarValue->lVal;
    referenced->ReleaseVarDesc(first);
    return parameter;
}

} // namespace

ComPtr<ITypeLib> LoadBuiltLibrary(std::wstring_view file)
{
    ComPtr<ITypeLib> library;
    ThrowIfFailed(LoadTypeLibEx(BuildPath(file).c_str(), REGKIND_NONE, &library));
    return library;
}

TypeInfo FindType(const ComPtr<ITypeLib>& library, std::string_view name)
{
    for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
        if (TypeInfo type; SUCCEEDED(library->GetTypeInfo(i, &type)) && NameOf(type) == name)
            return type;
    }
    throw std::runtime_error("no type " + std::string(name));
}

std::string NameOf(const TypeInfo& type, MEMBERID member)
{
    Bstr name;
    ThrowIfFailed(type->GetDocumentation(member, name.Put(), nullptr, nullptr, nullptr));
    return Utf8(name.View());
}

std::string HelpOf(const TypeInfo& type, MEMBERID member)
{
    Bstr help;
    ThrowIfFailed(type->GetDocumentation(member, nullptr, help.Put(), nullptr, nullptr));
    return Utf8(help.View());
}

TYPEATTR AttributesOf(const TypeInfo& type)
{
    TYPEATTR* borrowed = nullptr;
    ThrowIfFailed(type->GetTypeAttr(&borrowed));
    const TYPEATTR attributes = *borrowed;
    type->ReleaseTypeAttr(borrowed);
    return attributes;
}

std::vector<TypeInfo> ImplementedBy(const TypeInfo& type)
{
    std::vector<TypeInfo> types(AttributesOf(type).cImplTypes);
    for (UINT i = 0; i < types.size(); ++i) {
        HREFTYPE reference = 0;
        ThrowIfFailed(type->GetRefTypeOfImplType(i, &reference));
        ThrowIfFailed(type->GetRefTypeInfo(reference, &types[i]));
    }
    return types;
}

std::vector<Slot> SlotsOf(const TypeInfo& type)
{
    const TYPEATTR attributes = AttributesOf(type);
    if (attributes.guid == IID_IUnknown)
        return {};

    std::vector<Slot> slots = SlotsOf(ImplementedBy(type).at(0));
    for (UINT i = 0; i < attributes.cFuncs; ++i) {
        FUNCDESC* function = nullptr;
        ThrowIfFailed(type->GetFuncDesc(i, &function));
        const char* const prefix = function->invkind == INVOKE_PROPERTYGET      ? "get_"
                                   : function->invkind == INVOKE_PROPERTYPUT    ? "put_"
                                   : function->invkind == INVOKE_PROPERTYPUTREF ? "putref_"
                                                                                : "";
        Slot slot{NameOf(type),
                  attributes.guid,
                  prefix + NameOf(type, function->memid),
                  HelpOf(type, function->memid),
                  function->oVft / sizeof(void*),
                  {}};

        // A type library keeps no name for the value of a setter.
        Bstr names[16];
        UINT count = 0;
        ThrowIfFailed(type->GetNames(function->memid, names[0].Put(), std::size(names), &count));
        for (SHORT p = 0; p < function->cParams; ++p) {
            const std::string name = names[p + 1].Get() ? Utf8(names[p + 1].View()) : "val";
            slot.parameters.push_back(DescribeParameter(type, function->lprgelemdescParam[p], name));
        }
        type->ReleaseFuncDesc(function);
        slots.push_back(std::move(slot));
    }
    return slots;
}

} // namespace cvm::test
