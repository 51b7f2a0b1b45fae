#pragma once
// Texts kept until the store is cleared, packed into large blocks: the name
// repository keeps a key text for every path it records, and a heap block
// per text cost an allocation and its bookkeeping each. A kept text never
// moves, also when the store is moved; the store cannot be copied, so views
// of it never outlive it.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class TextStore
{
public:
    TextStore() = default;
    TextStore(const TextStore&) = delete;
    TextStore& operator=(const TextStore&) = delete;
    // The moved-from store is left empty.
    TextStore(TextStore&& other) noexcept;
    TextStore& operator=(TextStore&& other) noexcept;

    // A copy of the text that stays valid until Clear.
    std::string_view Keep(std::string_view text);
    // Forgets every text kept.
    void Clear();

private:
    static constexpr size_t kBlockSize = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> m_Blocks;
    char* m_Next = nullptr;
    size_t m_Left = 0;
};
