// What a call through the driver costs, next to the least that it could cost. It reports; it never fails on a time.

#include "platform/critical_section.h"
#include "standins/visa/unsupported.h"
#include "tests/support/allocation_probe.h"
#include "tests/support/class_override.h"
#include "tests/support/client.h"
#include "tests/support/socket_peer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace cvm::test {
namespace {

// The memory peer and the socket peer both answer with kReply whatever the command says, so a
// number read through either one is 10.
constexpr wchar_t kQuery[] = L"SENS:VOLT:RANG?\n";
constexpr wchar_t kReply[] = L"+1.00000000E+01\n";

/// One turn of a timed loop; gives nanoseconds for each call.
using Batch = std::function<double()>;

// Copies `calls` and `call` into the batch, which can then outlive this frame; whatever `call`
// itself refers to must live as long as the batch.
template <class Call>
Batch Timed(int calls, Call call)
{
    return [=] {
        LARGE_INTEGER frequency, start, end;
        QueryPerformanceFrequency(&frequency);
        QueryPerformanceCounter(&start);
        for (int i = 0; i < calls; ++i)
            ThrowIfFailed(call());
        QueryPerformanceCounter(&end);
        // Starting from 1e9 keeps the whole expression in floating point. With 40,000 ticks at
        // 10,000,000 a second and 20,000 calls it gives 200 ns.
        return 1e9 * (end.QuadPart - start.QuadPart) / frequency.QuadPart / calls;
    };
}

/// The batches take turns, so that a slow moment of the machine hits them all alike.
std::vector<double> Medians(int turns, const std::vector<Batch>& batches)
{
    std::vector<std::vector<double>> samples(batches.size());
    for (int turn = 0; turn < turns; ++turn) {
        for (size_t i = 0; i < batches.size(); ++i)
            samples[i].push_back(batches[i]());
    }
    std::vector<double> medians;
    for (std::vector<double>& sample : samples) {
        std::ranges::sort(sample);
        // The middle of the sorted turns: index 50 of 101. The callers pass odd counts; an even
        // one would give the upper of the two middle values, and `turns` must be at least 1.
        medians.push_back(sample[sample.size() / 2]);
    }
    return medians;
}

void PrintReference(const char* what, double time)
{
    std::printf("%-40s %9.1f ns\n", what, time);
}

void PrintRatio(const char* what, double time, double reference, const char* referenceName, double target)
{
    // 300 ns against a reference of 100 prints 3.00 x and meets a target of 4. A miss changes this
    // word and not the exit code.
    std::printf("%-40s %9.1f ns  %5.2f x %-19s target %4.4g  %s\n", what, time, time / reference, referenceName, target,
                time / reference <= target ? "met" : "MISSED");
}

// Keeps a driver session open for its lifetime. The batches from Get and Put hold a plain pointer
// to `volts`, so they must not run after the Session is gone.
struct Session
{
    Session(std::string_view resource, std::string_view options)
    {
        // If this throws, the destructor does not run, so no Close follows a failed Initialize.
        ThrowIfFailed(driver->Initialize(Str(resource), VARIANT_FALSE, VARIANT_FALSE, Str(options)));
    }
    ~Session() { driver->Close(); }

    Batch Get(int calls) const
    {
        return Timed(calls, [target = volts.Get()] {
            double value;
            return target->get_Range(&value);
        });
    }

    Batch Put(int calls) const
    {
        return Timed(calls, [target = volts.Get()] { return target->put_Range(0.1); });
    }

    /// One WriteString and one ReadString, straight on the session's VISA-COM object.
    Batch BareExchange(int calls) const
    {
        ComPtr<IFormattedIO488> io;
        ComPtr<IMessage> message;
        // Finding the message object stays outside the timing. The batch holds its own reference
        // to it; each timed call makes a new BSTR for the query and receives one for the reply.
        ThrowIfFailed(Query<ICvM7218xSystem>(driver)->get_DirectIO(&io));
        ThrowIfFailed(io->get_IO(&message));
        return Timed(calls, [message] {
            long written;
            RETURN_IF_FAILED(message->WriteString(Bstr(kQuery).Get(), &written));
            return message->ReadString(100, Bstr().Put());
        });
    }

    ComPtr<ICvM7218x> driver = CreateDriver();
    // Must follow `driver`, which it is queried from: members are initialized in the order of
    // their declaration.
    ComPtr<ICvM7218xDCVoltage> volts = Query<ICvM7218xDCVoltage>(driver);
};

struct MemoryPeer : CInterfaceMap<CComObjectRootEx, visa::UnsupportedMessage>
{
    STDMETHODIMP get_HardwareInterfaceType(short* val) override { return *val = INTF_GPIB, S_OK; }
    STDMETHODIMP WriteString(BSTR text, long* val) override { return *val = SysStringLen(text), S_OK; }
    STDMETHODIMP ReadString(long, BSTR* val) override { return *val = Bstr(kReply).Detach(), S_OK; }
    STDMETHODIMP Close() override { return S_OK; }
};

struct MemoryManager : CInterfaceMap<CComObjectRootEx, visa::UnsupportedResourceManager>
{
    // The resource name is ignored, so "memory" does as well as any other, and each Open makes a
    // new peer.
    STDMETHODIMP Open(BSTR, AccessMode, long, BSTR, IVisaSession** val) override
    {
        return CreateObject<CComObject<MemoryPeer>>()->QueryInterface(IID_PPV_ARGS(val));
    }
};

ClassOverride UseMemoryPeer()
{
    return {CLSID_ResourceManager, [](REFIID iid, void** object) {
                return CreateObject<CComObject<MemoryManager>>()->QueryInterface(iid, object);
            }};
}

void MeasureInMemory()
{
    constexpr int kCalls = 20'000;
    const ClassOverride peer = UseMemoryPeer();
    const Session simulated("", "Simulate=true"), real("memory", "");
    CCriticalSection section;
    // The least work counted for a call: take and release an uncontended lock, and clear the
    // thread's error object. The batch refers to `section`, which must outlive it.
    const Batch floor = Timed(kCalls, [&] {
        const std::lock_guard lock(section);
        return SetErrorInfo(0, nullptr);
    });

    // The getter is timed on its longer way, to the default, so the setter has a session of its own.
    const Session written("", "Simulate=true");
    const auto times = Medians(101, {floor, real.BareExchange(kCalls), simulated.Get(kCalls), written.Put(kCalls),
                                     real.Get(kCalls), real.Put(kCalls)});
    PrintReference("floor", times[0]);
    PrintReference("bare exchange, in memory", times[1]);
    PrintRatio("simulated get_Range", times[2], times[0], "floor", 4);
    PrintRatio("simulated put_Range", times[3], times[0], "floor", 4);
    // A real call needs both the floor and an exchange, so their sum is the reference: with 50 ns
    // and 200 ns the limit is 625 ns.
    PrintRatio("real get_Range, in memory", times[4], times[0] + times[1], "(floor + exchange)", 2.5);
    PrintRatio("real put_Range, in memory", times[5], times[0] + times[1], "(floor + exchange)", 2.5);

    const AllocationProbe probe;
    simulated.Get(kCalls)();
    std::printf("%-40s %9ld\n", "allocations in 20,000 simulated gets", probe.GetCount());
}

// Figures without a target: the exchange, which is Wine's and the socket's, is thousands of times what the driver adds,
// so a ratio to it says nothing. What the driver adds is measured in memory.
void MeasureOnSocket()
{
    const SocketPeer peer([reply = Utf8(kReply)](SocketPeer& self, const std::string&) { self.Send(reply); });
    const Session session(peer.GetResource(), "");
    const auto times = Medians(401, {session.BareExchange(20), session.Get(20)});
    PrintReference("bare exchange, loopback socket", times[0]);
    PrintReference("real get_Range, loopback socket", times[1]);
}

void MeasureTracing()
{
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    const std::wstring file = folder + std::wstring(L"benchmark.xml");

    // A new document for each turn, so that the timed calls find it at the size that the figure names.
    const auto withRecords = [&](int records) -> Batch {
        // `records` is captured by value because it is gone once withRecords returns; `file` lives
        // until the end of the function, so a reference will do.
        return [&, records] {
            DeleteFileW(file.c_str());
            const Session session("", "Simulate=true,DriverSetup=Trace=true,TraceSizeMax=-1,TraceSaveInterval=60,"
                                      "TraceName=" +
                                          Utf8(file));
            // This first batch just fills the document, and its time is dropped; the 50 calls
            // after it give the figure.
            session.Put(records)();
            return session.Put(50)();
        };
    };
    const auto times = Medians(15, {withRecords(100), withRecords(10'000)});
    DeleteFileW(file.c_str());
    PrintReference("traced call, 100 records", times[0]);
    PrintRatio("traced call, 10,000 records", times[1], times[0], "with 100", 1.5);
}

long long HeapBytesInUse()
{
    HANDLE heaps[32];
    long long bytes = 0;
    for (DWORD i = 0, count = std::min<DWORD>(GetProcessHeaps(32, heaps), 32); i < count; ++i) {
        HeapLock(heaps[i]);
        // A zeroed entry starts the walk at the first block, and HeapWalk returns false after the
        // last one, which ends the loop. Free blocks and the heap's own bookkeeping add 0.
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps[i], &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heaps[i]);
    }
    return bytes;
}

void PrintGrowth(const char* what, int rounds, const std::function<void()>& round)
{
    // Ten rounds go first, so that what is allocated once and then kept does not count as growth.
    for (int i = 0; i < 10; ++i)
        round();
    const long long before = HeapBytesInUse();
    for (int i = 0; i < rounds; ++i)
        round();
    std::printf("%-40s %+9lld bytes, on %lld in use\n", what, HeapBytesInUse() - before, before);
}

void MeasureMemory()
{
    const ClassOverride peer = UseMemoryPeer();
    const Session simulated("", "Simulate=true"), real("memory", "");
    // One call in each batch and four batches in a round: 250,000 rounds make the 1,000,000 calls
    // of the label.
    const Batch calls[] = {simulated.Get(1), simulated.Put(1), real.Get(1), real.Put(1)};
    PrintGrowth("heap after 1,000,000 calls", 250'000, [&] {
        for (const Batch& call : calls)
            call();
    });
    PrintGrowth("heap after 10,000 Initialize and Close", 10'000, [&] {
        // The session is open from its constructor, so a round closes it first and leaves it open
        // again, for the next round and for the destructor.
        ThrowIfFailed(real.driver->Close());
        ThrowIfFailed(real.driver->Initialize(Str("memory"), VARIANT_FALSE, VARIANT_FALSE, Str("Cache=1")));
    });
}

} // namespace
} // namespace cvm::test

int main()
{
    using namespace cvm::test;
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // A failure skips the measurements after it. The sessions are locals of those functions, so
    // they are released before CoUninitialize.
    const HRESULT result = cvm::CatchAll([] {
        MeasureInMemory();
        MeasureOnSocket();
        MeasureTracing();
        MeasureMemory();
        return S_OK;
    });
    if (FAILED(result))
        std::fprintf(stderr, "a call failed with 0x%08lX\n", result);
    CoUninitialize();
    return FAILED(result);
}
