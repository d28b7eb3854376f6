/*
 * Checks what an error report carries (result code, description and interface) by calling
 * CErrorManager directly, without a driver or a session. The expected texts come from the message
 * table linked into the test program, and Outcome turns a returned HRESULT and its error
 * information into something comparable. The interface comes from nested scopes on the manager, so
 * the order in which scopes open and close matters. Two further tests cover the server module:
 * registration that stops at a failure, and the shared Global Interface Table.
 */
#include "platform/registry.h"
#include "runtime/errors/error_manager.h"
#include "runtime/server/module.h"
#include "tests/support/harness.h"

namespace cvm::test {
namespace {

// The outcome of a report made with no interface scope open: the text has the driver's prefix and
// the interface is GUID_NULL.
Outcome Plain(unsigned long result, const std::string& text)
{
    return {result, "CvM7218x: " + text, GUID_NULL};
}

TEST(Errors, EveryMessageHasItsTextAndResult)
{
    // Each row is a message id, its result and its text after the prefix. The inserts contain
    // percent signs on purpose: if inserted text were expanded a second time, the %2 in <5%2>
    // would be replaced and the row would fail. Ids 50 and 52 share a result and a text, so a
    // result cannot be mapped back to one id. Ids 9 to 14 and 53 have the top bit clear, which
    // makes them success codes that still carry a description.
    const std::tuple<unsigned, unsigned long, const char*> messages[] = {
        {4, 0x80044214, "IO error: <5%2>."},
        {5, 0x80044215, "IO timeout error: <5%2>."},
        {6, 0x80044216, "Instrument model does not support this feature: <5%2>."},
        {7, 0x80044218, "Error in call to wrapped driver: ViStatus = <5%2>."},
        {8, 0x80044217, "Maximum time for operation to complete exceeded."},
        {9, 0x00000000, "Success."},
        {10, 0x00047065, "ID Query is not supported by this instrument."},
        {11, 0x00047066, "Reset is not supported by this instrument."},
        {12, 0x00047067, "Self test is not supported by this instrument."},
        {13, 0x00047068, "Error query is not supported by this instrument."},
        {14, 0x00047069, "Firmware revision query is not supported by this instrument."},
        {15, 0x80047000, "Failure cannot recover."},
        {16, 0x80047001, "Instrument error detected.  Use ErrorQuery() to determine the error(s)."},
        {17, 0x80047002, "Cannot open file."},
        {18, 0x80047003, "Error reading file."},
        {19, 0x80047004, "Error writing file."},
        {20, 0x8004700B, "The pathname is invalid."},
        {21, 0x80047010, "Invalid value (<5%2>) for method <%s>, parameter <%>."},
        {22, 0x80047011, "Does not support this class-compliant feature: method <5%2>"},
        {23, 0x80047012, "Does not support this class-compliant feature: property <5%2>."},
        {24, 0x80047013,
         "Does not support this class-compliant feature:  (enumeration) value <5%2> passed as the value for parameter "
         "<%s> in method <%>."},
        {25, 0x8004701D, "A connection to the instrument has not been established."},
        {26, 0x80047020, "Unknown channel name."},
        {27, 0x80047023, "Too many files are open."},
        {28, 0x80047044, "A channel name is required."},
        {29, 0x80047049, "The option string is missing an option name."},
        {30, 0x8004704A, "The option string is missing an option value."},
        {31, 0x8004704B, "The <5%2> name in the option string is unknown."},
        {32, 0x8004704C, "The <5%2> value in the option string is unknown."},
        {33, 0x80047056, "Could not allocate necessary memory."},
        {34, 0x80047057, "Operation in progress."},
        {35, 0x80047058, "Null pointer passed for method <5%2>, parameter <%s>."},
        {36, 0x80047059, "Unexpected response from instrument."},
        {37, 0x8004705B, "File not found."},
        {38, 0x8004705C, "Invalid file format."},
        {39, 0x8004705D, "The instrument status is not available."},
        {40, 0x8004705E, "Instrument ID query failed."},
        {41, 0x8004705F, "Instrument reset failed."},
        {42, 0x80047060, "Unknown resource."},
        {43, 0x80047061, "The driver is already initialized."},
        {44, 0x80047062, "The simulation state cannot be changed."},
        {45, 0x80047063, "The number of levels in the selector is not valid for the <5%2> repeated capability."},
        {46, 0x80047064, "The range <5%2> is not valid for the repeated capability <%s>."},
        {47, 0x80047065, "Unknown name in selector."},
        {48, 0x80047066, "The repeated capability selector is badly-formed."},
        {49, 0x80047067, "Unknown physical repeated capability selector."},
        {50, 0x80041001, "The trigger source is not set to software trigger."},
        {51, 0x80042003, "Max time exceeded."},
        {52, 0x80041001, "The trigger source is not set to software trigger."},
        {53, 0x00042001, "Over Range"},
    };
    const CErrorManager errors;
    // All three inserts are passed for every id, so messages that use fewer must ignore the
    // surplus.
    for (const auto& [id, result, text] : messages)
        EXPECT_OUTCOME(errors.ReportError(id, "<5%2>", "<%s>", "<%>"), Plain(result, text));
}

TEST(Errors, AreTrimmedButTheirDetailIsNot)
{
    const CErrorManager errors;
    // Message 22 ends with its insert, so the space and tab of the insert end up at the end of the
    // text and are trimmed there.
    EXPECT_OUTCOME(errors.ReportError(22, "Name \t"),
                   Plain(0x80047011, "Does not support this class-compliant feature: method Name"));
    // The detail is the second argument, ahead of the inserts. It follows the trimmed message
    // after a line break, keeps its own spaces, and its %1 is not replaced by x.
    EXPECT_OUTCOME(errors.ReportErrorWithDetail(4, " %1 ", "x"), Plain(0x80044214, "IO error: x.\r\n %1 "));

    // A null module means the running program, so this reads the raw entry from its own message
    // table. The prefix and the final line break are part of the entry; the break is what the
    // trimming has to remove.
    wchar_t raw[64];
    FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE, nullptr, 53, 0x0409, raw, std::size(raw), nullptr);
    EXPECT_STREQ(raw, L"CvM7218x: Over Range\r\n");
}

TEST(Errors, ShowAnInvalidValueOfEachType)
{
    const CErrorManager errors;
    // The template parameter keeps the argument's type, so each line below exercises the overload
    // or conversion for exactly that type.
    const auto shown = [&](auto value) { return Outcome(errors.ReportInvalidValueError("M", "P", value)).description; };
    const auto text = [](const std::string& value) {
        return "CvM7218x: Invalid value (" + value + ") for method M, parameter P.";
    };
    EXPECT_EQ(shown(BYTE{255}), text("255"));
    EXPECT_EQ(shown(short{-5}), text("-5"));
    EXPECT_EQ(shown(-70000L), text("-70000"));
    // The float is widened to double and shown with 15 significant digits, which brings out its
    // rounding: 0.1f is 0.100000001490116, not 0.1.
    EXPECT_EQ(shown(0.1f), text("0.100000001490116"));
    EXPECT_EQ(shown(1.0 / 3), text("0.333333333333333"));
    EXPECT_EQ(shown("narrow"), text("narrow"));
    EXPECT_EQ(shown(L"wide"), text("wide"));
}

TEST(Errors, NameTheInterfaceInScopeUnlessTheMessageIsMissing)
{
    CErrorManager errors;
    {
        const CErrorInterfaceScope outer(errors, IID_IIviDmm);
        {
            // The inner scope hides the outer one and gives it back when it ends, which the second
            // report below confirms.
            const CErrorInterfaceScope inner(errors, IID_ICvM7218x);
            EXPECT_EQ(Outcome(errors.ReportError(25)).iid, IID_ICvM7218x);
        }
        EXPECT_EQ(Outcome(errors.ReportError(25)).iid, IID_IIviDmm);

        // No message has id 999. Even with a scope open, the report drops the interface and uses
        // DISP_E_EXCEPTION.
        const Outcome missing = errors.ReportError(999);
        EXPECT_EQ(missing.result, DISP_E_EXCEPTION);
        EXPECT_EQ(missing.iid, GUID_NULL);
        // Just the start is compared, because the reason that follows is not fixed by this test.
        EXPECT_TRUE(missing.description.starts_with("Internal Error: Unable to retrieve and format error message from "
                                                    "message table.\nResource ID = 999\nLanguage ID = 0\nReason = '"));
    }
    EXPECT_OUTCOME(errors.ReportIOTimeoutError(), Plain(0x80044215, "IO timeout error: ."));
    // The mapping is not a fixed offset: 40015 gives 6 and 40017 gives 7, while 40016 between them
    // gives 0, which is no id in the table above.
    EXPECT_EQ((std::vector{MapCommonErrorId(40015), MapCommonErrorId(40016), MapCommonErrorId(40017)}),
              (std::vector{6u, 0u, 7u}));
}

TEST(Module, StopsRegisteringAtAKeyThatItCannotWrite)
{
    // A registry key name may have at most 255 characters, so 300 makes the first line fail. The
    // second line is valid and must still not be written.
    const std::wstring tooLong(300, L'k');
    const RegistryLine script[] = {{RegistryLine::Plain, tooLong.c_str()},
                                   {RegistryLine::Plain, L"CvM7218x.Test", L"written"}};
    EXPECT_TRUE(FAILED(CRegistrar().Register(script)));
    EXPECT_EQ(ReadRegistryString(HKEY_CLASSES_ROOT, L"CvM7218x.Test", nullptr), L"");
}

TEST(Module, KeepsOneGlobalInterfaceTable)
{
    CHtlModule module({});
    ComPtr<IGlobalInterfaceTable> first, second;
    EXPECT_OK(module.GetGITPtr(&first));
    // Each ComPtr releases what it was given, so each call has to hand out a reference of its own
    // to the same table.
    EXPECT_OK(module.GetGITPtr(&second));
    EXPECT_NE(first.Get(), nullptr);
    EXPECT_EQ(first.Get(), second.Get());
}

} // namespace
} // namespace cvm::test
