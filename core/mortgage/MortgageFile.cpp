/*
 * Turns a MortgageRecord into the bytes of a saved form and back, with the writer correcting
 * values that the reader refuses.
 */
#include "core/mortgage/MortgageFile.h"

#include "core/mortgage/Amortization.h"

namespace tallymere {

namespace {

bool IsOurFrequency(std::int32_t code)
{
    return code == kWeekly || code == kBiWeekly || code == kMonthly;
}

} // namespace

Bytes WriteMortgageRecord(const MortgageRecord& record)
{
    ByteWriter w;
    const std::int32_t code = record.frequencyCode == kWeekly || record.frequencyCode == kBiWeekly
        ? record.frequencyCode
        : kMonthly;
    w.WriteInt32(code);
    w.WriteDouble(record.principal);
    w.WriteDouble(record.annualRate);
    w.WriteInt32(ClampTermYears(record.termYears));
    w.WriteDouble(record.payment);
    w.WriteTime(record.startDate);
    w.WriteText(record.title);
    w.WriteInt32(record.isCanada ? 1 : 0);
    return w.take();
}

std::optional<MortgageRecord> ReadMortgageRecord(const std::uint8_t* data, std::size_t size)
{
    // The fixed fields take 4+8+8+4+8+4+4 = 40 bytes, which leaves one byte of the 41 for an empty
    // title's length.
    if (size < kMinMortgageRecordSize)
        return std::nullopt;
    ByteReader r(data, size);
    MortgageRecord record;
    record.frequencyCode = r.ReadInt32();
    record.principal = r.ReadDouble();
    record.annualRate = r.ReadDouble();
    record.termYears = r.ReadInt32();
    record.payment = r.ReadDouble();
    record.startDate = r.ReadTime();
    record.title = r.ReadText();
    record.isCanada = r.ReadInt32() != 0;
    // A long title can still run past the end after the size test, so ok() is asked once all
    // fields are read. A term of 31 is refused here, not clamped as in writing.
    if (!r.ok() || !IsOurFrequency(record.frequencyCode) || record.termYears < kMinTermYears
        || record.termYears > kMaxTermYears)
        return std::nullopt;
    return record;
}

std::optional<MortgageRecord> ReadMortgageRecord(const Bytes& bytes)
{
    return ReadMortgageRecord(bytes.data(), bytes.size());
}

} // namespace tallymere
