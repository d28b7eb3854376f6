#pragma once

#include "platform/handles.h"
#include "platform/scope.h"

#include <cstdio>
#include <functional>

namespace cvm::test {

/// A thread in a COM apartment. GoogleTest is not thread-safe in this build: check its results after it has joined.
class Thread : Pinned
{
public:
    explicit Thread(std::function<void()> work, COINIT apartment = COINIT_MULTITHREADED)
        : m_work(std::move(work)), m_apartment(apartment), m_handle(CreateThread(nullptr, 0, Run, this, 0, nullptr))
    {}

    /// A thread that does not end is taken for a deadlock, which ends the test program.
    ~Thread()
    {
        if (WaitForSingleObject(m_handle.get(), 200'000) != WAIT_OBJECT_0) {
            std::fputs("a thread did not end: deadlock?\n", stderr);
            TerminateProcess(GetCurrentProcess(), 3);
        }
    }

private:
    static DWORD WINAPI Run(void* argument)
    {
        const auto& self = *static_cast<Thread*>(argument);
        CoInitializeEx(nullptr, self.m_apartment);
        self.m_work();
        CoUninitialize();
        return 0;
    }

    std::function<void()> m_work;
    COINIT m_apartment;
    UniqueHandle<HANDLE, CloseHandle> m_handle;
};

} // namespace cvm::test
