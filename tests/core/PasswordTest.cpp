/*
 * Checks that passwords are kept as argon2id strings and compared by verifying against them.
 * Hashing and verifying are first tried directly on strings, including stored texts that must be
 * refused, and then through a configuration store where a password is saved and checked again. The
 * last test covers wiping a password from memory. Each test makes its own hashes or store, so none
 * relies on another having run.
 */
#include "core/profile/Password.h"
#include "core/document/ConfigStore.h"
#include "core/profile/PreferencesModel.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <variant>

using namespace tallymere;

TEST(PasswordTest, TwoHashesOfOnePasswordDifferAndBothVerify)
{
    const std::string a = HashPassword("Open Sesame");
    const std::string b = HashPassword("Open Sesame");
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b); // a fresh salt each time
    EXPECT_TRUE(a.starts_with("$argon2id$"));
    EXPECT_TRUE(VerifyPassword("Open Sesame", a));
    EXPECT_TRUE(VerifyPassword("Open Sesame", b));
}

TEST(PasswordTest, VerifyRefusesWrongTextAndForeignStoredForms)
{
    const std::string stored = HashPassword("Open Sesame");
    EXPECT_FALSE(VerifyPassword("open sesame", stored)); // case counts
    EXPECT_FALSE(VerifyPassword("Open Sesame ", stored));
    EXPECT_FALSE(VerifyPassword("", stored));
    EXPECT_FALSE(VerifyPassword("Open Sesame", "Open Sesame")); // a clear text stored
    EXPECT_FALSE(VerifyPassword("", ""));
    // Losing the last four characters leaves the prefix and the limits intact, so a check of the
    // beginning alone would accept this text.
    EXPECT_FALSE(VerifyPassword("Open Sesame", stored.substr(0, stored.size() - 4)));
}

TEST(PasswordTest, EmptyPasswordIsStoredLikeAnyOther)
{
    const std::string stored = HashPassword("");
    EXPECT_TRUE(IsStoredPasswordHash(stored));
    EXPECT_TRUE(VerifyPassword("", stored));
    EXPECT_FALSE(VerifyPassword(" ", stored));
}

TEST(PasswordTest, OnlyArgon2idStringsAreStoredHashes)
{
    EXPECT_TRUE(IsStoredPasswordHash(HashPassword("x")));
    const struct
    {
        const char* name;
        std::string text;
    } foreign[] = {
        { "empty", "" },
        { "clear text", "secret" },
        { "md5 crypt", "$1$abcdefgh$0123456789abcdefghijkl" },
        { "argon2i", "$argon2i$v=19$m=4096,t=3,p=1$c2FsdHNhbHQ$aGFzaGhhc2hoYXNo" },
        { "argon2id cut", "$argon2id$v=19$m=65536" },
        { "too long", "$argon2id$" + std::string(200, 'a') },
    };
    // The last two rows carry the right prefix: one stops before the salt and hash, the other has
    // 210 characters, past libsodium's limit of 128.
    for (const auto& row : foreign)
        EXPECT_FALSE(IsStoredPasswordHash(row.text)) << row.name;

    // Argon2id at other limits: a stored text could otherwise make the start-up check
    // ask for any amount of memory.
    char other[crypto_pwhash_STRBYTES];
    // This is a genuine argon2id string for "x", made with 16,384 bytes of memory, so the refusals
    // below have to come from its limits and not from its form.
    ASSERT_EQ(crypto_pwhash_str(other, "x", 1, crypto_pwhash_OPSLIMIT_MIN, 8192 * 2), 0);
    EXPECT_FALSE(IsStoredPasswordHash(other));
    EXPECT_FALSE(VerifyPassword("x", other));
}

TEST(PasswordTest, StoreNeverHoldsThePassword)
{
    MemoryConfigStore store;
    const std::string password = "Tr0ub4dor&3";
    ASSERT_TRUE(StoreNewPassword(store, password));
    EXPECT_TRUE(CheckStoredPassword(store, password));
    EXPECT_FALSE(CheckStoredPassword(store, "Tr0ub4dor&4"));
    for (const auto& [key, value] : store.entries()) {
        // Values that are not text give null here and are skipped; the substring search also
        // catches the password inside a longer value.
        if (const auto* text = std::get_if<std::string>(&value)) {
            EXPECT_EQ(text->find(password), std::string::npos) << key.first << "/" << key.second;
        }
    }
}

TEST(PasswordTest, WipeClearsTheWholeBuffer)
{
    std::string secret = "a password of some length, longer than the short-string buffer";
    secret.resize(5); // the old characters stay behind the shorter text
    // Address and capacity are taken after the shortening and before the wipe, so the loop also
    // covers the old characters past the fifth.
    const char* data = secret.data();
    const std::size_t capacity = secret.capacity();
    WipeSecret(secret);
    EXPECT_TRUE(secret.empty());
    EXPECT_EQ(secret.data(), data);
    for (std::size_t i = 0; i < capacity; ++i)
        ASSERT_EQ(data[i], '\0') << i;
}
