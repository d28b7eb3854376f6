#pragma once

#include <deque>
#include <string>

namespace cvm {

constexpr size_t GetMaxCoercionRecords() noexcept
{
    return 1000;
}

/// Notes on values that were coerced, oldest first. This driver passes every value on as it is, so it adds none.
class CCoercionLog
{
public:
    void AddRecord(std::string record)
    {
        if (m_records.size() == GetMaxCoercionRecords())
            m_records.pop_front();
        m_records.push_back(std::move(record));
    }

    /// Removes the oldest record and returns it; empty when there is none.
    std::string GetNextRecord()
    {
        if (m_records.empty())
            return {};
        std::string record = std::move(m_records.front());
        m_records.pop_front();
        return record;
    }

private:
    std::deque<std::string> m_records;
};

class CCoercionLogManager
{
public:
    /// Null on a node that is detached from its root.
    virtual CCoercionLog* GetCoercionLog() noexcept = 0;
    virtual bool GetRecordCoercions() const noexcept = 0;

    void AddCoercionRecord(std::string record)
    {
        if (CCoercionLog* const log = GetCoercionLog())
            log->AddRecord(std::move(record));
    }

    std::string GetNextCoercionRecord()
    {
        CCoercionLog* const log = GetCoercionLog();
        return log ? log->GetNextRecord() : std::string();
    }
};

} // namespace cvm
