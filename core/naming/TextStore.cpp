/*
 * Copies texts one after another into the current block and hands out views of the copies, which
 * hold because blocks are only added until Clear or an assignment drops them.
 */
#include "naming/TextStore.h"

#include <cstring>
#include <utility>

// The write position must be taken from the other store too, or it would go on writing into a
// block it no longer owns.
TextStore::TextStore(TextStore&& other) noexcept
    : m_Blocks(std::move(other.m_Blocks))
    , m_Next(std::exchange(other.m_Next, nullptr))
    , m_Left(std::exchange(other.m_Left, 0))
{
    other.m_Blocks.clear();
}

TextStore& TextStore::operator=(TextStore&& other) noexcept
{
    if (this != &other) {
        m_Blocks = std::move(other.m_Blocks);
        other.m_Blocks.clear();
        m_Next = std::exchange(other.m_Next, nullptr);
        m_Left = std::exchange(other.m_Left, 0);
    }
    return *this;
}

std::string_view TextStore::Keep(std::string_view text)
{
    // An empty text takes no room, and its view has a null data pointer.
    if (text.empty())
        return std::string_view();
    char* room = nullptr;
    if (text.size() <= m_Left) {
        room = m_Next;
        m_Next += text.size();
        m_Left -= text.size();
    } else if (text.size() > kBlockSize / 4) {
        // A long text has a block of its own; the current block stays in use.
        m_Blocks.emplace_back(new char[text.size()]);
        room = m_Blocks.back().get();
    } else {
        // The old block's rest, under 16 KB here, is given up. A 120-byte text leaves 65416 bytes
        // in the new one.
        m_Blocks.emplace_back(new char[kBlockSize]);
        room = m_Blocks.back().get();
        m_Next = room + text.size();
        m_Left = kBlockSize - text.size();
    }
    std::memcpy(room, text.data(), text.size());
    return std::string_view(room, text.size());
}

void TextStore::Clear()
{
    m_Blocks.clear();
    m_Next = nullptr;
    m_Left = 0;
}
