/*
 * Supplies what the tests run on: a scratch directory, a driver fixture over FakeVisa, the capture
 * of COM errors and a reader that turns an XML trace into lines of text. Each test gets a fresh
 * current directory, so files with relative names land there and go with it. The driver fixture
 * connects, hides the traffic of doing so, and at the end demands that all traffic and replies are
 * accounted for and no object is left. COM is initialized in main before any test runs.
 */
#include "tests/support/harness.h"

#include <msxml.h>

#include <fstream>
#include <sstream>

namespace cvm::test {
namespace {

std::vector<ComPtr<IXMLDOMElement>> GetChildren(IXMLDOMNode* parent)
{
    std::vector<ComPtr<IXMLDOMElement>> children;
    ComPtr<IXMLDOMNode> node;
    // The temporary copy keeps the current node alive while its pointer is overwritten with the
    // next one.
    for (parent->get_firstChild(&node); node; ComPtr<IXMLDOMNode>(node)->get_nextSibling(&node)) {
        // Text and comments between the elements fail this query and are skipped.
        if (ComPtr<IXMLDOMElement> element; SUCCEEDED(node->QueryInterface(IID_IXMLDOMElement, &element)))
            children.push_back(element);
    }
    return children;
}

// Recurses through the children, so a call nested in another appears inside its parentheses, among
// the parameters. An input is shown as ">name=value", and an array of a and b with NumDims 1 and
// DimSizes 2 as "[1|2|a, b]".
std::string Outline(const ComPtr<IXMLDOMElement>& element)
{
    const auto attribute = [&](const char* name) {
        Variant value;
        element->getAttribute(Str(name), &value);
        // A missing attribute does not come back as a BSTR and reads as empty; that is how a
        // parameter without NumDims is known to be a scalar.
        return value.vt == VT_BSTR ? Utf8(View(value.bstrVal)) : "";
    };
    std::string children;
    for (const auto& child : GetChildren(element.Get()))
        children += (children.empty() ? "" : ", ") + Outline(child);

    Bstr tag;
    element->get_tagName(tag.Put());
    if (tag.View() == L"Method")
        return attribute("Interface") + "." + attribute("Name") + "(" + children + ")";
    if (tag.View() == L"Element")
        return attribute("Value");
    if (tag.View() != L"Parameter")
        return Utf8(tag.View());

    const std::map<std::string, std::string> directions{{"In", ">"}, {"Out", "<"}, {"InOut", "<>"}};
    // A direction outside the table makes at() throw, so an unknown one cannot pass unnoticed.
    return directions.at(attribute("Direction")) + attribute("Name") + "=" +
           (attribute("NumDims").empty()
                ? attribute("Value")
                : "[" + attribute("NumDims") + "|" + attribute("DimSizes") + "|" + children + "]");
}

} // namespace

Outcome::Outcome(HRESULT callResult) : result(callResult)
{
    // GetErrorInfo takes the error object from the current thread and clears it. An Outcome must
    // therefore be made on the calling thread, before another COM call replaces the information.
    if (ComPtr<IErrorInfo> info; GetErrorInfo(0, &info) == S_OK) {
        Bstr text;
        info->GetDescription(text.Put());
        info->GetGUID(&iid);
        description = Utf8(text.View());
    }
}

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << "0x" << std::hex << outcome.result << std::dec << " \"" << outcome.description << "\" "
         << Utf8(GuidToString(outcome.iid));
}

Lines ReadTrace(const std::filesystem::path& file)
{
    ComPtr<IXMLDOMDocument> document;
    ThrowIfFailed(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, &document));
    VARIANT_BOOL loaded = VARIANT_FALSE;
    document->loadXML(Str(ReadFile(file)), &loaded);
    // Returns the raw text as the only line, so a failed comparison shows what was in the file.
    if (!loaded)
        return {"not well-formed: " + ReadFile(file)};

    ComPtr<IXMLDOMElement> root;
    document->get_documentElement(&root);
    Lines records;
    for (const auto& record : GetChildren(root.Get()))
        records.push_back(Outline(record));
    return records;
}

std::string ReadFile(const std::filesystem::path& file)
{
    // Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string.
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view content)
{
    std::ofstream(file, std::ios::binary) << content;
}

ScratchTest::ScratchTest()
{
    static int number = 0;
    // The tick count sets runs apart, and the number sets apart the tests within a run.
    directory = std::filesystem::temp_directory_path() /
                ("test-" + std::to_string(GetTickCount64()) + "-" + std::to_string(++number));
    std::filesystem::create_directory(directory);
    std::filesystem::current_path(directory);
    SetErrorInfo(0, nullptr);
}

ScratchTest::~ScratchTest()
{
    // Windows does not remove a directory that is current, so the process leaves it first. The
    // error_code keeps a file still in use from throwing out of the destructor.
    std::filesystem::current_path(directory.parent_path());
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

void DriverTest::TearDown()
{
    // Checked before Close, whose own calls would otherwise count as unexpected traffic.
    EXPECT_CALLS("") << "traffic that the test did not expect";
    EXPECT_EQ(visa.replies, std::deque<std::string>()) << "replies that the driver did not read";
    if (driver)
        driver->Close();
    // Must come before the two checks below, since a live driver may still hold sessions and keeps
    // its DLL loaded.
    driver.Reset();
    EXPECT_EQ(visa.liveObjects, 0);
    EXPECT_EQ(DriverCanUnload(), S_OK);
}

void DriverTest::Connect(std::string_view options)
{
    // Replies are queued in the order in which Initialize reads them: the identity, then a status
    // of 0 if the options turn the status query on.
    visa.Reply(kIdentity);
    if (options.find("QueryInstrStatus=true") != options.npos)
        visa.Reply("0");
    ASSERT_OK(Initialize(options));
    visa.TakeCalls();
}

Lines DriverTest::CloseAndReadTrace(const std::filesystem::path& file)
{
    EXPECT_OK(driver->Close());
    visa.TakeCalls();
    Lines records = ReadTrace(file);
    // Drops the record of the Close made just above, so a test compares only its own calls.
    if (!records.empty() && records.back() == "IIviDriver.Close()")
        records.pop_back();
    return records;
}

ComPtr<IIviDCPwrOutput> DriverTest::GetOutput(std::string_view name) const
{
    ComPtr<IIviDCPwrOutput> output;
    // EXPECT, because ASSERT returns without a value and so cannot be used here. On failure the
    // caller gets an empty pointer.
    EXPECT_OK(As<IIviDCPwrOutputs>()->get_Item(Str(name), &output));
    return output;
}

} // namespace cvm::test

int main(int argc, char** argv)
{
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    CoUninitialize();
    return status;
}
