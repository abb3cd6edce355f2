#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The program password's stored form: libsodium's crypto_pwhash_str text (Argon2id at
// the interactive limits), which carries the algorithm, its limits, a fresh random salt
// and the hash in one self-describing string. That whole string is the text of init/pw;
// the password itself is never kept.
namespace tallymere {

// A fresh salt and the stored form of password. Empty only when the machine cannot
// give the memory the hash needs.
std::string HashPassword(std::string_view password);

// True when password hashes, with the salt and limits found in stored, to the hash in
// stored. False for a wrong password and for a stored text that is not such a string.
bool VerifyPassword(std::string_view password, std::string_view stored);

// True when stored is a password hash this program makes: an Argon2id string at the
// interactive limits. False for an empty, damaged or foreign text, and for Argon2id at
// other limits (which could ask the check for any amount of memory).
bool IsStoredPasswordHash(std::string_view stored);

// Overwrites a buffer that held a password, in a way the compiler does not drop.
void WipeSecret(void* data, std::size_t size);
void WipeSecret(std::string& text);

} // namespace tallymere
