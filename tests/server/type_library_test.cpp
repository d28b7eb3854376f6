/*
 * Reads type libraries back through COM and compares what they declare with tables of expected
 * text. The helpers at the top turn a type into strings, such as its library's name and version,
 * an enumeration's constants or an interface's own members, and expand the short notation of the
 * tables into the same form. The fixture loads the driver's library, whose types the tests address
 * by index: 13 enumerations, 35 interfaces, two classes. Another test follows the raw bytes of the
 * TYPELIB resource. The last two check the libraries under standins against written-out IDs,
 * member orders and values.
 */
#include "platform/handles.h"
#include "platform/text.h"
#include "tests/support/harness.h"
#include "tests/support/type_info.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace cvm::test {
namespace {

// Splits at spaces and puts the prefix before each word, which keeps the tables short: "Bus=2"
// with the prefix "CvM7218xTriggerSource" gives "CvM7218xTriggerSourceBus=2". The prefix itself is
// not split, so it may contain spaces.
Lines Words(std::string_view text, const std::string& prefix = "")
{
    Lines words;
    for (const std::string_view word : Split(text, ' '))
        words.push_back(prefix + std::string(word));
    return words;
}

// Takes the left list by value, so that a chain of additions moves its temporaries along and
// appends to them. Order and duplicates are kept, which matters because the results are compared
// element by element.
Lines operator+(Lines left, const Lines& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// SlotsOf also yields the slots that a type inherits, each with the name of the interface that
// declares it. Keeping those whose owner is the type itself means that a table need not repeat the
// members of a base interface.
Lines OwnMembers(const TypeInfo& type)
{
    Lines names;
    for (const Slot& slot : SlotsOf(type)) {
        if (slot.owner == NameOf(type))
            names.push_back(slot.name);
    }
    return names;
}

// "Name*" is a getter and then a setter; "*Name" the other way round.
Lines Members(std::string_view text)
{
    Lines names;
    // A word without a star passes unchanged, so a property with one accessor is written out, as
    // "get_Count". "Range*" becomes get_Range, put_Range, and "*Slope" becomes put_Slope,
    // get_Slope. The difference counts, because the position in the list stands for the position
    // in the vtable.
    for (const std::string& word : Words(text)) {
        if (word.ends_with('*'))
            names = names + Lines{"get_" + word.substr(0, word.size() - 1), "put_" + word.substr(0, word.size() - 1)};
        else if (word.starts_with('*'))
            names = names + Lines{"put_" + word.substr(1), "get_" + word.substr(1)};
        else
            names.push_back(word);
    }
    return names;
}

// Gives each constant as "name=value" in the order of its declaration. The type must be an
// enumeration: its variables are constants, for which lpvarValue is the valid member of the
// VARDESC union, and their values are read as 32-bit integers.
Lines ValuesOf(const TypeInfo& enumeration)
{
    Lines values;
    for (UINT i = 0; i < AttributesOf(enumeration).cVars; ++i) {
        VARDESC* value = nullptr;
        ThrowIfFailed(enumeration->GetVarDesc(i, &value));
        // The text has to be complete before the release below, since lpvarValue points into
        // memory that belongs to the VARDESC.
        values.push_back(NameOf(enumeration, value->memid) + "=" + std::to_string(value->lpvarValue->lVal));
        enumeration->ReleaseVarDesc(value);
    }
    return values;
}

// Names the library that a type really lives in as "name major.minor", for example "stdole 2.0".
// For a type that is reached through a reference, this tells an imported one from a copy inside
// the driver's own library.
std::string LibraryOf(const TypeInfo& type)
{
    ComPtr<ITypeLib> library;
    UINT index = 0;
    ThrowIfFailed(type->GetContainingTypeLib(&library, &index));
    Bstr name;
    TLIBATTR* attributes = nullptr;
    // The member ID -1 asks for the documentation of the library itself instead of one of its
    // types. The null arguments leave out the strings that are not wanted.
    library->GetDocumentation(-1, name.Put(), nullptr, nullptr, nullptr);
    library->GetLibAttr(&attributes);
    // Both version numbers are copied into the text here because the attributes may not be used
    // after ReleaseTLibAttr.
    const std::string text = Utf8(name.View()) + " " + std::to_string(attributes->wMajorVerNum) + "." +
                             std::to_string(attributes->wMinorVerNum);
    library->ReleaseTLibAttr(attributes);
    return text;
}

// GoogleTest constructs a fresh fixture for each test, so the member initializer below loads the
// library again each time and no test depends on what another did with it.
class TypeLibrary : public testing::Test
{
protected:
    // Counts from 0, as GetTypeInfo does. An index past the last type makes the call fail, and the
    // exception then ends the test as a failure instead of handing on a null type.
    TypeInfo At(UINT index) const
    {
        TypeInfo type;
        ThrowIfFailed(library->GetTypeInfo(index, &type));
        return type;
    }

    const ComPtr<ITypeLib> library = LoadBuiltLibrary(L"CvM7218x.dll");
};

TEST_F(TypeLibrary, HasItsAttributesAndFiftyTypes)
{
    Bstr help, helpFile;
    // Starts at 1 so that the 0 expected below must have been written by the call.
    DWORD helpContext = 1;
    ASSERT_OK(library->GetDocumentation(-1, nullptr, help.Put(), &helpContext, helpFile.Put()));
    // Goes from the library to its first type and back through GetContainingTypeLib, so it checks
    // that link along with the name and the version.
    EXPECT_EQ(LibraryOf(At(0)), "CvM7218xLib 1.0");
    EXPECT_EQ(Utf8(help.View()), "IVI CvM7218x 1.0 Type Library");
    EXPECT_EQ(Utf8(helpFile.View()), "CvM7218x.chm");
    EXPECT_EQ(helpContext, 0u);
    // The sum of what the following tests go through: enumerations at 0 to 12, interfaces at 13 to
    // 47 and classes at 48 and 49. A type added to the library moves those behind it, and the
    // fixed indexes in those tests have to move too.
    EXPECT_EQ(library->GetTypeInfoCount(), 50u);

    TLIBATTR* attributes = nullptr;
    ASSERT_OK(library->GetLibAttr(&attributes));
    EXPECT_EQ(attributes->lcid, 0u);
    // The pointer size of the test decides which system is expected, so the test and the DLL have
    // to be built for the same target.
    EXPECT_EQ(attributes->syskind, sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32);
    // LIBFLAG_FHASDISKIMAGE tells that the library exists in a file on disk, not what was declared
    // in it, so it is masked out. No other flag may be set.
    EXPECT_EQ(attributes->wLibFlags & ~LIBFLAG_FHASDISKIMAGE, 0);
    library->ReleaseTLibAttr(attributes);
}

TEST_F(TypeLibrary, BeginsWithTheEnumerations)
{
    // The rows stand in the order of the type indexes, and the constants in the order of their
    // declaration, not of their values: in the first row -2147204584 comes before -2147204585.
    // Error codes appear negative because they are read as signed 32-bit numbers; 0x80044214, for
    // one, is -2147204588.
    const std::pair<std::string, const char*> expected[] = {
        {"ErrorCodes", "IO_GENERAL=-2147204588 IO_TIMEOUT=-2147204587 MODEL_NOT_SUPPORTED=-2147204586 "
                       "WRAPPED_DRIVER_ERROR=-2147204584 MAX_TIME_EXCEEDED=-2147204585"},
        {"TriggerSource", "Immediate=0 Bus=2"},
        {"Function", "DCVolts=1 ACVolts=2 DCCurrent=3 ACCurrent=4 ACDCCurrent=5 ACDCVoltage=6 Capacitance=7 "
                     "Continuity=8 Diode=9 PulseWidthCurrent=10 PulseWidthVoltage=11 DutyCycleCurrent=12 "
                     "DutyCycleVoltage=13 Resistance=14 LResistance=15 FrequencyCurrent=16 FrequencyVoltage=17"},
        {"StatusSRQReason",
         "StbMAV=1 StbErrorQueue=2 EsrOPC=4 EsrQueryError=8 EsrDeviceError=16 EsrExecutionError=32 EsrCommandError=64 "
         "EsrPowerOn=128 QuesVoltageOverload=256 QuesCurrentOverload=512 QuesOutputOverVoltage=1024 "
         "QuesOutputOverCurrent=2048 QuesFrequencyOverUnderflow=4096 QuesCalCorrupt=8192 QuesResistanceOverload=16384 "
         "QuesCapacitanceOverUnderflow=32768 QuesLowerLimitFailed=65536 QuesUpperLimitFailed=131072 "
         "OperCalibrating=262144 OperMeasuring=524288 OperWaitingForTrigger=1048576 OperConfigChange=2097152 "
         "OperInstLocked=4194304"},
        {"StatusRegister", "StatusByte=0 StandardEvent=1 Operation=2 Questionable=3"},
        {"StatusSubRegister", "Condition=0 Event=3 Enable=4"},
        {"Resolution", "Least=0 Best=2"},
        {"MathFunction", "Average=0 dB=1 dBm=2 Limit=3 Null=4 Hold=5"},
        {"MathMeasureAverageMode", "Average=0 Max=1 Min=2 Present=3 Count=4"},
        {"OutputVoltageRange", "8V=0 30V=1"},
        {"OutputCurrentRange", "1A=0 3A=1"},
        {"SystemPowerOnState", "Last=0 Reset=1"},
        {"CalibrationPoint", "Maximum=0 Minimum=1 Load=2"},
    };
    UINT index = 0;
    for (const auto& [name, values] : expected) {
        // The increment happens here, so further down in the same round index is already one past
        // the type at hand.
        const TypeInfo type = At(index++);
        const TYPEATTR attributes = AttributesOf(type);
        EXPECT_EQ(NameOf(type), "CvM7218x" + name + "Enum");
        EXPECT_EQ(attributes.typekind, TKIND_ENUM);
        EXPECT_EQ(attributes.wTypeFlags, 0);
        EXPECT_NE(attributes.guid, GUID_NULL);
        // For that reason index == 1 means the first row, ErrorCodes, whose constants have a
        // prefix of their own. In the other rows the prefix is the enumeration's name without
        // "Enum", so "8V=0" stands for CvM7218xOutputVoltageRange8V=0.
        EXPECT_EQ(ValuesOf(type), Words(values, index == 1 ? "E_CVM7218X_" : "CvM7218x" + name));
    }
}

TEST_F(TypeLibrary, ListsTheInterfacesWithTheirMembersInSlotOrder)
{
    // The order within these lists is the slot order. FrequencyCurrent and FrequencyVoltage have
    // Range before AutoRange, so they spell out their members below instead of sharing kRange.
    constexpr auto kRange = "Configure Measure AutoRange* Range*";
    constexpr auto kResolution = "Configure Measure AutoRange* Range* Resolution*";
    constexpr auto kInputs = "get_Current get_Voltage";
    // Each row has the name after "ICvM7218x", the help text after "CvM7218x " and the members.
    // Help texts are compared exactly, so the full stop that some have and others lack is part of
    // the expectation.
    const std::tuple<std::string, std::string, const char*> expected[] = {
        {"", "root interface.",
         "get_Trigger get_Measurement get_Status get_System get_Capacitance get_Continuity get_Current get_Diode "
         "get_LowResistance get_Math get_Resistance get_Voltage Function* get_Output get_Calibration get_DutyCycle "
         "get_Frequency get_PulseWidth"},
        {"Trigger", "Trigger interface", "Source*"},
        {"Measurement", "Measurement interface",
         "SendSoftwareTrigger Read Fetch Abort Initiate SetInitiateContinuous get_InitiateContinuousStatus"},
        {"Status", "Status interface", "Clear ConfigureServiceRequest Preset Register* get_SerialPoll"},
        {"System", "System interface",
         "DisableLocalControls EnableLocalControls RecallState SaveState WaitForOperationComplete Beep FactoryDefault "
         "get_SerialNumber TimeoutMilliseconds* TraceEnabled* get_DirectIO BeeperEnabled* get_SCPIVersion "
         "PowerOnState*"},
        {"Capacitance", "Capacitance interface.", kRange},
        {"Continuity", "Continuity interface", kRange},
        {"Current", "Current interface.", "get_AC get_ACDC get_DC"},
        {"ACCurrent", "AC Current interface.", kResolution},
        {"ACDCCurrent", "ACDC Current interface", kResolution},
        {"DCCurrent", "DC Current interface.", kResolution},
        {"Diode", "Diode interface", "Configure Measure"},
        {"LowResistance", "Low Resistance interface", kResolution},
        {"Math", "Math interface",
         "MeasureAverage Enabled* Function* RelativeValue* ReferenceValue* NullValue* LimitLower* LimitUpper* "
         "HoldThreshold* HoldVariation*"},
        {"Resistance", "Resistance interface", kResolution},
        {"Voltage", "Voltage interface", "get_ACDC get_DC get_AC"},
        {"ACDCVoltage", "ACDC Voltage interface.", kResolution},
        {"DCVoltage", "DC Voltage interface", kResolution},
        {"ACVoltage", "AC Voltage interface.", kResolution},
        {"Output", "Output interface",
         "Enabled* CurrentLimit* VoltageRange* CurrentRange* SquareRange* VoltageLimit* OVPLimit* OCPLimit* "
         "RemoteSenseEnabled* get_CurrentRamp get_CurrentScan get_VoltageRamp get_VoltageScan CurrentAmplitude* "
         "VoltageAmplitude* get_SquareWave"},
        {"OutputCurrentRamp", "Output Current Ramp interface", "Amplitude* Step*"},
        {"OutputCurrentScan", "Output Current Scan interface", "Amplitude* Step* Dwell*"},
        {"OutputVoltageRamp", "Output Voltage Ramp interface", "Amplitude* Step*"},
        {"OutputVoltageScan", "Output Voltage Scan interface", "Amplitude* Step* Dwell*"},
        {"OutputSquareWave", "Output Square Wave interface", "Amplitude* DutyCycle* Frequency* PulseWidth*"},
        {"Calibration", "Calibration interface.",
         "SecurityEnable PerformCalibration get_Count get_SecureState Message* Value* put_Point put_Code"},
        {"DutyCycle", "DutyCycle interface", kInputs},
        {"DutyCycleCurrent", "Current DutyCycle interface", kRange},
        {"DutyCycleVoltage", "Voltage DutyCycle interface", kRange},
        {"Frequency", "Frequency interface", kInputs},
        {"FrequencyCurrent", "Current Frequency interface", "Configure Measure Range* AutoRange*"},
        {"FrequencyVoltage", "Voltage Frequency interface", "Configure Measure Range* AutoRange*"},
        {"PulseWidth", "Pulse Width interface", kInputs},
        {"PulseWidthCurrent", "Current PulseWidth interface", kRange},
        {"PulseWidthVoltage", "Voltage PulseWidth interface", kRange},
    };
    // The 13 enumerations take the indexes 0 to 12. The 35 rows then run from 13 to 47, right up
    // to the first class.
    UINT index = 13;
    for (const auto& [name, help, members] : expected) {
        SCOPED_TRACE(name);
        const TypeInfo type = At(index++);
        EXPECT_EQ(NameOf(type), "ICvM7218x" + name);
        EXPECT_EQ(HelpOf(type), "CvM7218x " + help);
        EXPECT_EQ(AttributesOf(type).typekind, TKIND_INTERFACE);
        EXPECT_EQ(AttributesOf(type).wTypeFlags, TYPEFLAG_FOLEAUTOMATION);
        // Members that the root interface inherits from IIviDriver are filtered out here, which is
        // why its row does not list them.
        EXPECT_EQ(OwnMembers(type), Members(members));
        // The row with the empty name is the root interface, ICvM7218x, whose base has to come
        // from the imported IviDriverLib. The base of each other interface comes from stdole.
        EXPECT_EQ(LibraryOf(ImplementedBy(type).at(0)), name.empty() ? "IviDriverLib 1.0" : "stdole 2.0");

        // The first three slots, 0 to 2, belong to QueryInterface, AddRef and Release of IUnknown,
        // so the first slot listed has to be 3. The loop counts on from there and thereby rules
        // out gaps, repeats and a wrong order.
        size_t next = 3;
        for (const Slot& slot : SlotsOf(type)) {
            EXPECT_EQ(slot.index, next++) << slot.name;
            // Slots inherited from IIviDriver may lack a help text; those that the driver's own
            // interfaces declare must have one.
            EXPECT_TRUE(slot.owner == "IIviDriver" || !slot.help.empty()) << slot.name;
        }
        // After the loop next is the number of all slots, IUnknown's included. Diode has Configure
        // at 3 and Measure at 4, so next ends at 5 and the vtable takes 20 bytes with 32-bit
        // pointers or 40 with 64-bit ones.
        EXPECT_EQ(AttributesOf(type).cbSizeVft, next * sizeof(void*));
    }
    // The six members of IIviDriver fill the positions 0 to 5 of this list, which puts the root
    // interface's first own member, get_Trigger, at 6.
    EXPECT_EQ(SlotsOf(At(13)).at(6).help, "Pointer to the Trigger interface");
    // Counting the accessors one by one, DisableLocalControls is 0, get_SerialNumber is 7 and the
    // pairs for TimeoutMilliseconds and TraceEnabled take 8 to 11, so 12 is get_DirectIO. Its
    // parameter has to refer to the VISA COM interface and not to some other type.
    EXPECT_EQ(SlotsOf(FindType(library, "ICvM7218xSystem")).at(12).parameters.at(0).iid, IID_IFormattedIO488);
}

TEST_F(TypeLibrary, EndsWithTheClassesWhoseIviInterfacesAreImported)
{
    // Lists what a class implements as "library version interface" and checks the flags on the
    // way. The expectations inside do not stop the lambda, so a wrong flag still leaves a complete
    // list to compare.
    const auto describe = [](const TypeInfo& coclass) {
        Lines listed;
        for (const TypeInfo& type : ImplementedBy(coclass)) {
            INT flags = 0;
            // One line is added per round, so the size of the list is also the index of the
            // current interface. This relies on ImplementedBy returning the interfaces in the
            // order of the class.
            coclass->GetImplTypeFlags(listed.size(), &flags);
            // The first interface alone is the default one, and no other may carry a flag, such as
            // one that marks it as a source of events.
            EXPECT_EQ(flags, listed.empty() ? IMPLTYPEFLAG_FDEFAULT : 0);
            listed.push_back(LibraryOf(type) + " " + NameOf(type));
        }
        EXPECT_EQ(AttributesOf(coclass).wMajorVerNum, 1);
        return listed;
    };

    EXPECT_EQ(HelpOf(At(48)), "CvM7218x Class");
    // TYPEFLAG_FCANCREATE declares that clients can create the class themselves, for example
    // through CoCreateInstance.
    EXPECT_EQ(AttributesOf(At(48)).wTypeFlags, TYPEFLAG_FCANCREATE);
    // The root interface comes first as the default, followed by the other 34 of the driver's own
    // and then the imported ones. Each prefix names a library and its version, so an interface
    // that had been copied into CvM7218xLib instead of imported would show up as a difference.
    EXPECT_EQ(
        describe(At(48)),
        Lines{"CvM7218xLib 1.0 ICvM7218x"} +
            Words("Trigger FrequencyCurrent Measurement Status System ACCurrent ACVoltage DCCurrent DCVoltage "
                  "ACDCCurrent ACDCVoltage Continuity Resistance LowResistance Capacitance Diode "
                  "DutyCycleCurrent PulseWidthCurrent Math Current Voltage FrequencyVoltage DutyCycleVoltage "
                  "PulseWidthVoltage OutputVoltageRamp OutputCurrentRamp OutputVoltageScan OutputCurrentScan "
                  "Calibration Frequency DutyCycle PulseWidth OutputSquareWave Output",
                  "CvM7218xLib 1.0 ICvM7218x") +
            Words("DCPwrOutputs DCPwrTrigger DCPwr", "IviDCPwrLib 2.0 IIvi") +
            Words("DmmAC DmmAdvanced DmmFrequency DmmMeasurement DmmRTD DmmThermocouple DmmThermistor "
                  "DmmTemperature DmmMultiPoint DmmTrigger Dmm",
                  "IviDmmLib 3.0 IIvi") +
            Words("Driver DriverOperation DriverIdentity ComponentIdentity DriverUtility", "IviDriverLib 1.0 IIvi"));

    EXPECT_EQ(HelpOf(At(49)), "CvM7218xOutput Class");
    // Without TYPEFLAG_FCANCREATE the class is declared as one that clients cannot create on their
    // own.
    EXPECT_EQ(AttributesOf(At(49)).wTypeFlags, 0);
    EXPECT_EQ(describe(At(49)), Lines{"IviDCPwrLib 2.0 IIviDCPwrOutput"});
}

TEST_F(TypeLibrary, KnowsNoNameOfTheScratchInterfaceThatItWasBuiltWith)
{
    for (const wchar_t* name : {L"IScratch", L"Item0", L"Item19"}) {
        SCOPED_TRACE(Utf8(name));
        // IsName and FindName take a writable buffer, because they may overwrite the text with the
        // library's own spelling of the name. They therefore get a copy and not the literal.
        std::wstring text = name;
        // Starts as TRUE, so that the FALSE expected below has to come from IsName.
        BOOL found = TRUE;
        EXPECT_OK(library->IsName(text.data(), 0, &found));
        EXPECT_FALSE(found);

        TypeInfo type;
        MEMBERID member = 0;
        // On the way in this is the most matches that the arrays can take, and on the way out the
        // number found. FindName succeeds without a match too, so the count and the null type are
        // what tell that the name is absent.
        USHORT count = 1;
        EXPECT_OK(library->FindName(text.data(), 0, &type, &member, &count));
        EXPECT_EQ(count, 0);
        EXPECT_EQ(type, nullptr);
    }
}

// Windows' own loader has never read this file, so it has to be laid out as widl writes one. No COM member shows that.
TEST(TypeLibraryFile, IsLaidOutAsWidlWritesOne)
{
    // As a data file the DLL is mapped without running its entry point or loading its imports,
    // which is enough for reading a resource.
    const LibraryHandle module{LoadLibraryExW(BuildPath(L"CvM7218x.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
    ASSERT_TRUE(module);
    // LoadTypeLib takes the TYPELIB resource with the number 1 when a path names no other.
    const HRSRC resource = FindResourceW(module.get(), MAKEINTRESOURCEW(1), L"TYPELIB");
    ASSERT_TRUE(resource);
    // The view points into the mapped module and owns nothing, so module has to outlive file.
    const std::string_view file(static_cast<const char*>(LockResource(LoadResource(module.get(), resource))),
                                SizeofResource(module.get(), resource));
    // Copies the four bytes instead of casting the pointer, so no offset has to be aligned for an
    // int32_t.
    const auto word = [&](size_t offset) {
        int32_t value = 0;
        std::memcpy(&value, file.data() + offset, sizeof value);
        return value;
    };
    // For offsets and sizes. A value of -1 would turn into a huge number here, so the comparisons
    // with -1 below use word.
    const auto at = [&](size_t offset) { return static_cast<size_t>(word(offset)); };

    // The locale of the hashes of the names, and the library's own, which is neutral.
    EXPECT_EQ(word(0x0C), 0x409);
    EXPECT_EQ(word(0x10), 0);

    // The segments follow their directory without a gap, and the members of each type follow them to the end.
    const size_t types = at(0x20), directory = 0x54 + (word(0x14) & 0x100 ? 4 : 0) + 4 * types;
    // The directory starts behind a header of 0x54 bytes, a further word if the flag 0x100 is set,
    // and one word per type. With 50 types and the flag clear that is 84 + 200 = 284, or 0x11C.
    // The pieces collected here are the offset and size of each part that should follow the
    // directory.
    std::vector<std::pair<size_t, size_t>> pieces;
    for (size_t segment = 0; segment < 15; ++segment) {
        // A directory entry has 16 bytes, with the offset first and the size second. An offset of
        // -1 means that the library has no such segment.
        if (word(directory + 16 * segment) != -1)
            pieces.emplace_back(at(directory + 16 * segment), at(directory + 16 * segment + 4));
    }
    // Segment 0 holds the type records, 0x64 bytes each. The word at 0x18 packs two member counts
    // into its halves, so 0x00020003 stands for 5 members.
    for (size_t type = at(directory), end = type + 0x64 * types; type < end; type += 0x64) {
        const size_t members = at(type + 4), count = (at(type + 0x18) & 0xFFFF) + (at(type + 0x18) >> 16);
        // The members begin with a word that gives the length of their records without itself, and
        // three more words per member follow the records. A length of 0x40 with 2 members makes 4
        // + 64 + 24 = 92 bytes. A type without members has nothing to read there and counts as 0
        // bytes.
        pieces.emplace_back(members, count ? 4 + at(members) + 12 * count : 0);
    }
    // Pairs sort by offset and then by size, so an empty piece comes before the filled one that
    // starts at the same place, and both pass the check below.
    std::ranges::sort(pieces);
    size_t end = directory + 15 * 16;
    for (const auto& [offset, size] : pieces) {
        // A larger offset than expected is a gap and a smaller one an overlap. The check goes on
        // from the piece's own end, so a single gap is reported once.
        EXPECT_EQ(offset, end);
        end = offset + size;
    }
    // Nothing may follow the last piece.
    EXPECT_EQ(end, file.size());

    // A name that no type owns carries no flag, which would mark it as the name of a type or a member.
    const size_t names = at(directory + 16 * 7), namesEnd = names + at(directory + 16 * 7 + 4);
    // Each entry is a header of three words and the text, filled up to a multiple of four: a name
    // of 5 characters takes 12 + 8 = 20 bytes. The length is set in the body and used in the step
    // to the next entry, so it is declared outside the body.
    size_t name = names, unowned = 0;
    for (size_t length = 0; name < namesEnd; name += 12 + (length + 3) / 4 * 4) {
        length = at(name + 8) & 0xFF;
        // The first word refers to the owning type, and -1 means that there is none. The low byte
        // of the third word is the length, and the byte above it has the flags.
        if (word(name) == -1) {
            ++unowned;
            EXPECT_EQ(at(name + 8) & 0xFF00, 0u) << file.substr(name + 12, length);
        }
    }
    // The steps have to end exactly at the end of the segment; otherwise a length was misread and
    // the checks above looked at the wrong bytes.
    EXPECT_EQ(name, namesEnd);
    // Without an unowned name the check of the flags would have passed without testing anything.
    EXPECT_GT(unowned, 0u);
}

// Our stand-ins are built from the same declarations as the driver, so a wrong ID or slot would pass every other test.
TEST(PublishedInterfaces, HaveTheirIdsAndSlots)
{
    // Each row has the library's file, the interface, the two hexadecimal digits in which its ID
    // differs from its family's, and the members in slot order. A star in front marks a property
    // whose setter comes before its getter, as in the power supply and multimeter interfaces.
    const std::tuple<const wchar_t*, const char*, std::string, const char*> expected[] = {
        {L"IviDriverTypeLib", "IIviDriver", "84",
         "get_DriverOperation get_Identity get_Utility Initialize get_Initialized Close"},
        {L"IviDriverTypeLib", "IIviComponentIdentity", "85", "get_Description get_Revision get_Vendor"},
        {L"IviDriverTypeLib", "IIviDriverIdentity", "86",
         "get_InstrumentManufacturer get_InstrumentModel get_InstrumentFirmwareRevision get_Identifier "
         "get_SupportedInstrumentModels get_SpecificationMajorVersion get_SpecificationMinorVersion "
         "get_GroupCapabilities"},
        {L"IviDriverTypeLib", "IIviDriverOperation", "88",
         "get_LogicalName get_IoResourceDescriptor Cache* InterchangeCheck* QueryInstrumentStatus* RangeCheck* "
         "RecordCoercions* Simulate* get_DriverSetup InvalidateAllAttributes ClearInterchangeWarnings "
         "GetNextInterchangeWarning ResetInterchangeCheck GetNextCoercionRecord"},
        {L"IviDriverTypeLib", "IIviDriverUtility", "89",
         "Reset ResetWithDefaults Disable SelfTest ErrorQuery LockObject UnlockObject"},
        {L"IviDCPwrTypeLib", "IIviDCPwr", "B6", "get_Outputs get_Trigger"},
        {L"IviDCPwrTypeLib", "IIviDCPwrOutputs", "B7", "get_Item get_Count get_Name"},
        {L"IviDCPwrTypeLib", "IIviDCPwrOutput", "B8",
         "ConfigureCurrentLimit ConfigureRange ConfigureOVP Measure QueryCurrentLimitMax QueryState "
         "QueryVoltageLevelMax ResetOutputProtection *Enabled *TriggerSource *TriggeredCurrentLimit "
         "*TriggeredVoltageLevel *VoltageLevel *CurrentLimit *CurrentLimitBehavior *OVPLimit *OVPEnabled"},
        {L"IviDCPwrTypeLib", "IIviDCPwrTrigger", "B9", "Abort Initiate SendSoftwareTrigger"},
        {L"IviDmmTypeLib", "IIviDmm", "E8",
         "Configure *Function *Range *Resolution get_AC get_Advanced get_Frequency get_Measurement get_Temperature "
         "get_Trigger"},
        {L"IviDmmTypeLib", "IIviDmmMeasurement", "E9",
         "Initiate Abort Fetch FetchMultiPoint Read ReadMultiPoint SendSoftwareTrigger IsOverRange"},
        {L"IviDmmTypeLib", "IIviDmmTrigger", "EA", "Configure *Slope *Delay *Source get_MultiPoint"},
        {L"IviDmmTypeLib", "IIviDmmMultiPoint", "EB",
         "Configure *MeasurementComplete *Count *SampleCount *SampleInterval *SampleTrigger"},
        {L"IviDmmTypeLib", "IIviDmmAC", "EC", "ConfigureBandwidth *FrequencyMax *FrequencyMin"},
        {L"IviDmmTypeLib", "IIviDmmAdvanced", "ED",
         "get_ActualRange get_ApertureTime get_ApertureTimeUnits *AutoZero *PowerlineFrequency"},
        {L"IviDmmTypeLib", "IIviDmmFrequency", "EE", "*VoltageRange"},
        {L"IviDmmTypeLib", "IIviDmmTemperature", "EF", "*TransducerType get_RTD get_Thermocouple get_Thermistor"},
        {L"IviDmmTypeLib", "IIviDmmRTD", "F0", "Configure *Alpha *Resistance"},
        {L"IviDmmTypeLib", "IIviDmmThermocouple", "F1", "Configure *FixedRefJunction *RefJunctionType *Type"},
        {L"IviDmmTypeLib", "IIviDmmThermistor", "F2", "*Resistance"},
        {L"GlobMgr", "IResourceManager", "02",
         "get_SoftwareManufacturerName get_SoftwareManufacturerID get_Description get_ComponentVersion get_ProgID "
         "get_SpecVersion FindRsrc Open ParseRsrc"},
        {L"GlobMgr", "IVisaSession", "03",
         "get_ComponentVersion get_SpecVersion get_HardwareInterfaceName get_HardwareInterfaceNumber "
         "get_HardwareInterfaceType get_LockState get_OptionString get_ProgID get_ResourceName get_SessionType "
         "get_SoftwareManufacturerID get_SoftwareManufacturerName Timeout* get_LastStatus GetAttribute SetAttribute "
         "LockRsrc UnlockRsrc Init Close"},
        {L"GlobMgr", "IBaseMessage", "04",
         "IOProtocol* SendEndEnabled* TerminationCharacter* TerminationCharacterEnabled* AssertTrigger Clear ReadSTB"},
        {L"GlobMgr", "IMessage", "05", "Read ReadString Write WriteString"},
        {L"GlobMgr", "IRegister", "07",
         "DestinationBigEndian* DestinationIncrement* SourceBigEndian* SourceIncrement* In8 In16 In32 Out8 Out16 Out32 "
         "MoveIn8 MoveIn16 MoveIn32 MoveOut8 MoveOut16 MoveOut32 Move"},
        {L"GlobMgr", "IFormattedIO488", "1A",
         "get_IO putref_IO InstrumentBigEndian* WriteString WriteNumber WriteList WriteIEEEBlock ReadString ReadNumber "
         "ReadList ReadIEEEBlock FlushWrite FlushRead SetBufferSize"},
    };
    for (const auto& [file, name, id, members] : expected) {
        SCOPED_TRACE(name);
        const TypeInfo type = FindType(LoadBuiltLibrary(L"standins\\" + std::wstring(file) + L".dll"), name);
        // The first letter of the file chooses between two families of IDs, as GlobMgr is the one
        // name here with a G. IIviDriver with "84" gives {47ED5184-A398-11D4-BA58-000064657374}.
        EXPECT_EQ(Utf8(GuidToString(AttributesOf(type).guid)), *file == L'G'
                                                                   ? "{DB8CBF" + id + "-D6D3-11D4-AA51-00A024EE30BD}"
                                                                   : "{47ED51" + id + "-A398-11D4-BA58-000064657374}");
        // A type library spells a name as it first met it, which may have been as a parameter.
        const auto lower = [](Lines names) {
            for (std::string& member : names)
                member = ToLower(member);
            return names;
        };
        // Case is ignored but order is not, so two exchanged slots still fail.
        EXPECT_EQ(lower(OwnMembers(type)), lower(Members(members)));
    }
    // The IDs from here on belong to classes and libraries, which the table of interfaces does not
    // cover. They are constants compiled into the test and not read from a library.
    EXPECT_EQ(Utf8(GuidToString(CLSID_ResourceManager)), "{DB8CBF1C-D6D3-11D4-AA51-00A024EE30BD}");
    EXPECT_EQ(Utf8(GuidToString(CLSID_FormattedIO488)), "{DB8CBF1D-D6D3-11D4-AA51-00A024EE30BD}");
    EXPECT_EQ(Utf8(GuidToString(LIBID_IviDriverLib)), "{47ED5120-A398-11D4-BA58-000064657374}");
    EXPECT_EQ(Utf8(GuidToString(LIBID_IviDCPwrLib)), "{47ED5121-A398-11D4-BA58-000064657374}");
    EXPECT_EQ(Utf8(GuidToString(LIBID_IviDmmLib)), "{47ED5122-A398-11D4-BA58-000064657374}");
    EXPECT_EQ(Utf8(GuidToString(LIBID_VisaComLib)), "{DB8CBF00-D6D3-11D4-AA51-00A024EE30BD}");
}

TEST(PublishedEnumerations, HaveTheirValues)
{
    // Writes out the trigger lines that several enumerations share, given the first value of each
    // run. With 111, 119, 131 and 140 it yields TTL0=111 to TTL7=118, ECL0=119, ECL1=120,
    // PXIStar=131 and RTSI0=140 to RTSI6=146.
    const auto busLines = [](int ttl, int ecl, int star, int rtsi) {
        // Puts a space before each item, so that a run can be appended to a list that does not end
        // in one.
        const auto run = [](const std::string& stem, int count, int first) {
            std::string text;
            for (int i = 0; i < count; ++i)
                text += " " + stem + std::to_string(i) + "=" + std::to_string(first + i);
            return text;
        };
        return run("TTL", 8, ttl) + run("ECL", 2, ecl) + " PXIStar=" + std::to_string(star) + run("RTSI", 7, rtsi);
    };
    const std::string dmmLines = busLines(111, 119, 131, 140);

    // The enumeration, the stem of its members unless that is its name less "Enum", and the members.
    const std::tuple<std::string, const char*, std::string> expected[] = {
        {"IviDmmFunctionEnum", nullptr,
         "DCVolts=1 ACVolts=2 DCCurrent=3 ACCurrent=4 2WireRes=5 4WireRes=101 Freq=104 Period=105 ACPlusDCVolts=106 "
         "ACPlusDCCurrent=107 Temperature=108"},
        {"IviDmmTriggerSourceEnum", nullptr, "Immediate=1 External=2 SwTrigFunc=3" + dmmLines},
        {"IviDmmSampleTriggerEnum", nullptr, "Immediate=1 External=2 SwTrigFunc=3 Interval=10" + dmmLines},
        {"IviDmmMeasCompleteDestEnum", nullptr, "External=2 None=-1" + dmmLines},
        {"IviDmmTriggerSlopeEnum", nullptr, "Positive=0 Negative=1"},
        {"IviDmmApertureTimeUnitsEnum", "IviDmmAperture", "Seconds=0 PowerLineCycles=1"},
        {"IviDmmAutoZeroEnum", nullptr, "Off=0 On=1 Once=2"},
        {"IviDmmTransducerTypeEnum", nullptr, "Thermocouple=1 Thermistor=2 2WireRtd=3 4WireRtd=4"},
        {"IviDmmRefJunctionTypeEnum", nullptr, "Internal=1 Fixed=2"},
        {"IviDmmThermocoupleTypeEnum", nullptr, "B=1 C=2 D=3 E=4 G=5 J=6 K=7 N=8 R=9 S=10 T=11 U=12 V=13"},
        {"IviDCPwrCurrentLimitBehaviorEnum", "IviDCPwrCurrentLimit", "Regulate=0 Trip=1"},
        {"IviDCPwrRangeTypeEnum", "IviDCPwrRange", "Current=0 Voltage=1"},
        {"IviDCPwrMeasurementTypeEnum", "IviDCPwrMeasurement", "Current=0 Voltage=1"},
        {"IviDCPwrOutputStateEnum", "IviDCPwrOutput",
         "ConstantVoltage=0 ConstantCurrent=1 OverVoltage=2 OverCurrent=3 Unregulated=4"},
        {"IviDCPwrTriggerSourceEnum", nullptr, "Immediate=0 External=1 SwTrigFunc=2" + busLines(3, 11, 13, 14)},
        {"AccessMode", "", "NO_LOCK=0 EXCLUSIVE_LOCK=1 SHARED_LOCK=2 LOAD_CONFIG=4"},
        {"BufferMask", "IO_", "IN_BUF=16 OUT_BUF=32 IN_AND_OUT_BUFS=48"},
        {"HardwareInterfaceType", "INTF_", "GPIB=1 VXI=2 GPIB_VXI=3 ASRL=4 TCPIP=6 USB=7"},
        {"IEEEASCIIType", "ASCIIType_", "I2=2 I4=3 R4=4 R8=5 BSTR=8 Any=12 UI1=17"},
        {"IEEEBinaryType", "BinaryType_", "I2=2 I4=3 R4=4 R8=5 UI1=17"},
    };
    // A null stem means the name without "Enum", so "Off=0" of IviDmmAutoZeroEnum becomes
    // IviDmmAutoZeroOff=0. The empty stem of AccessMode is not null and leaves its members without
    // a prefix.
    for (const auto& [name, stem, values] : expected) {
        // The prefix of the enumeration's name chooses the file, and whatever has neither prefix
        // is looked up in GlobMgr. A row for a further library needs a case of its own here.
        const std::wstring file = name.starts_with("IviDmm")     ? L"IviDmmTypeLib"
                                  : name.starts_with("IviDCPwr") ? L"IviDCPwrTypeLib"
                                                                 : L"GlobMgr";
        EXPECT_EQ(ValuesOf(FindType(LoadBuiltLibrary(L"standins\\" + file + L".dll"), name)),
                  Words(values, stem ? stem : name.substr(0, name.rfind("Enum"))));
    }
}

} // namespace
} // namespace cvm::test
