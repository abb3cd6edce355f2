#include "core/profile/Password.h"

#include <sodium.h>

namespace tallymere {

namespace {

constexpr std::string_view kArgon2idPrefix = "$argon2id$";

bool SodiumReady()
{
    // sodium_init is safe to call again; 1 means it had already run.
    return sodium_init() >= 0;
}

} // namespace

std::string HashPassword(std::string_view password)
{
    if (!SodiumReady())
        return {};
    char out[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return {};
    return std::string(out);
}

bool VerifyPassword(std::string_view password, std::string_view stored)
{
    if (!IsStoredPasswordHash(stored))
        return false;
    // crypto_pwhash_str_verify wants a terminated string of at most STRBYTES - 1 chars.
    char text[crypto_pwhash_STRBYTES] = {};
    stored.copy(text, stored.size());
    return crypto_pwhash_str_verify(text, password.data(), password.size()) == 0;
}

bool IsStoredPasswordHash(std::string_view stored)
{
    if (!SodiumReady())
        return false;
    if (stored.size() >= crypto_pwhash_STRBYTES || !stored.starts_with(kArgon2idPrefix))
        return false;
    if (stored.find('\0') != std::string_view::npos)
        return false;
    char text[crypto_pwhash_STRBYTES] = {};
    stored.copy(text, stored.size());
    // 0: an Argon2id string at exactly the limits this program hashes with. Other limits
    // (1) are not a hash made here, and a damaged text (-1) none at all; refusing both
    // also keeps a stored text from asking the check for gigabytes of memory.
    return crypto_pwhash_str_needs_rehash(
               text, crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        == 0;
}

void WipeSecret(void* data, std::size_t size)
{
    if (data != nullptr && size > 0)
        sodium_memzero(data, size);
}

void WipeSecret(std::string& text)
{
    // The whole capacity: a shorter text may have left older characters behind it.
    // Growing to the capacity never moves the characters.
    text.resize(text.capacity());
    WipeSecret(text.data(), text.size());
    text.clear();
}

} // namespace tallymere
