#pragma once

#include "platform/automation.h"
#include "tests/support/class_override.h"

#include <VisaCom.h>

#include <deque>
#include <map>
#include <string>

namespace cvm::test {

/// VISA-COM for the length of a test: it writes down every call, counts its objects and fails any call on demand.
/// A read for which no reply is queued times out.
class FakeVisa : Pinned
{
public:
    FakeVisa();

    /// Queues a reply, with its line feed.
    void Reply(std::string text) { replies.push_back(text + '\n'); }

    /// Makes a member fail with the description "<member> failed", from its call number `firstCall` on.
    void Fail(std::string member, HRESULT result, int firstCall = 1) { failures[member] = {result, firstCall}; }

    /// The calls since the last time, each as "Member(arguments) ".
    std::string TakeCalls() { return std::exchange(m_calls, {}); }

    HRESULT Record(std::string_view member, const std::string& arguments = {});

    struct Failure
    {
        HRESULT result;
        int firstCall;
    };

    std::deque<std::string> replies;
    std::map<std::string, Failure, std::less<>> failures;
    long liveObjects = 0;

    short hardwareType = INTF_GPIB;
    std::wstring sessionType = L"INSTR";
    bool hasMessage = true;
    bool hasRegisters = true;
    long timeout = 2000;
    VARIANT_BOOL terminationEnabled = VARIANT_FALSE;
    long shortBy = 0;       ///< Bytes that each write leaves out.
    HRESULT replied = S_OK; ///< What a read that gives a reply returns: another success code stands for a warning.
    Variant value;          ///< What the number, list, block and register-block reads give.

private:
    std::string m_calls;
    ClassOverride m_resourceManager;
    ClassOverride m_formattedIO;
};

/// The calls of one command, of one query, and of either under a timeout of its own.
std::string Sent(std::string_view command);
std::string Asked(std::string_view query, long maxReply = 100);
std::string WithTimeout(long timeout, const std::string& calls, long restored = 2000);

/// Such as "3:7" for a 32-bit 7, or "2005:1.5,2" for an array of doubles: the VARTYPE in hexadecimal, then the value.
std::string Describe(const VARIANT& value);

} // namespace cvm::test
