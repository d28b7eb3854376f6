#pragma once

// Reading type libraries, and calling a member from its description.

#include "tests/support/client.h"

#include <vector>

namespace cvm::test {

using TypeInfo = ComPtr<ITypeInfo>;

ComPtr<ITypeLib> LoadBuiltLibrary(std::wstring_view file);
TypeInfo FindType(const ComPtr<ITypeLib>& library, std::string_view name);
std::string NameOf(const TypeInfo& type, MEMBERID member = MEMBERID_NIL);
std::string HelpOf(const TypeInfo& type, MEMBERID member = MEMBERID_NIL);
TYPEATTR AttributesOf(const TypeInfo& type);
/// The interfaces of a class, or the base of an interface.
std::vector<TypeInfo> ImplementedBy(const TypeInfo& type);

struct ParameterInfo
{
    std::string name;
    USHORT flags;
    VARTYPE type;        ///< For an output, what it points at. An enumeration is VT_I4, an interface VT_UNKNOWN.
    long firstValue = 0; ///< Of an enumeration.
    IID iid{};           ///< Of an interface.

    bool IsOutput() const { return flags & PARAMFLAG_FOUT; }
};

struct Slot
{
    std::string owner; ///< The interface that declares the member.
    IID ownerId;
    std::string name; ///< With "get_" or "put_".
    std::string help;
    size_t index;
    std::vector<ParameterInfo> parameters;
};

/// The members after IUnknown's, inherited ones first.
std::vector<Slot> SlotsOf(const TypeInfo& type);

} // namespace cvm::test
