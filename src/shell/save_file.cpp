// The save file writer: a summary of the game as one line of compact JSON.

#include "shell/save_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "render_and_shell/app_error.h"
#include "render_and_shell/log.h"
#include "platform/file_replace.h"
#include "raylib.h"

SaveData makeSaveData(const World& world, int64_t clockSeconds)
{
    SaveData data;
    // The clock's seconds are stored times 1000: 90 seconds is saved as 90000.
    data.lastVisitTimestamp = clockSeconds * 1000;
    // The location is saved as its display name, looked up by the location's tag.
    data.locationId = locationDisplayNames[tagOf(world.location)];
    data.inventory.kibblePortions = world.kibblePortions;
    data.inventory.gourmetCans = world.gourmetCans;
    data.inventory.catnipTreats = world.catnipTreats;
    return data;
}

void freeSaveText(SaveText& text)
{
    // Resetting to an empty SaveText lets the same value be appended to again from a fresh block.
    std::free(text.data);
    text = SaveText{};
}

// Appends bytes, growing the block as needed; false when memory ran out.
static bool appendBytes(SaveText& text, const char* bytes, size_t count)
{
    // The + 1 keeps room for the closing NUL. An empty text taking 5 bytes gets 128. At length
    // 120, taking 20 more needs 141, so the capacity doubles to 256.
    if (text.length + count + 1 > text.capacity) {
        size_t capacity = text.capacity == 0 ? 128 : text.capacity;
        while (text.length + count + 1 > capacity) capacity *= 2;
        char* grown = static_cast<char*>(std::realloc(text.data, capacity));
        // On failure realloc leaves the old block in place, still owned by text. serializeSaveData
        // then frees it.
        if (grown == nullptr) return false;
        text.data = grown;
        text.capacity = capacity;
    }
    std::memcpy(text.data + text.length, bytes, count);
    text.length += count;
    // The NUL is rewritten after every append, so data is always a whole C string.
    text.data[text.length] = '\0';
    return true;
}

static bool appendText(SaveText& text, const char* chars)
{
    return appendBytes(text, chars, std::strlen(chars));
}

// A JSON string: the quote, the backslash and control characters escaped, the rest as it is.
static bool appendJsonString(SaveText& text, const char* value)
{
    if (!appendText(text, "\"")) return false;
    for (const char* c = value; *c != '\0'; c++) {
        // The byte is read unsigned, so bytes of 0x80 and above, such as UTF-8 letters, never
        // count as control characters and pass through unchanged.
        const unsigned char byte = static_cast<unsigned char>(*c);
        char escaped[8];
        if (byte == '"') std::snprintf(escaped, sizeof escaped, "\\\"");
        else if (byte == '\\') std::snprintf(escaped, sizeof escaped, "\\\\");
        else if (byte == '\n') std::snprintf(escaped, sizeof escaped, "\\n");
        else if (byte == '\r') std::snprintf(escaped, sizeof escaped, "\\r");
        else if (byte == '\t') std::snprintf(escaped, sizeof escaped, "\\t");
        else if (byte == '\b') std::snprintf(escaped, sizeof escaped, "\\b");
        else if (byte == '\f') std::snprintf(escaped, sizeof escaped, "\\f");
        else if (byte < 0x20) std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
        else {
            if (!appendBytes(text, c, 1)) return false;
            continue;
        }
        if (!appendText(text, escaped)) return false;
    }
    return appendText(text, "\"");
}

// A key, its colon and a plain decimal number.
static bool appendNumberMember(SaveText& text, const char* key, long long value)
{
    char member[64];
    std::snprintf(member, sizeof member, "\"%s\":%lld", key, value);
    return appendText(text, member);
}

// This appends to whatever text already holds; saveGame passes an empty one.
bool serializeSaveData(const SaveData& data, SaveText& text)
{
    const SaveInventory& stock = data.inventory;
    // The && chain stops at the first append that fails. On success the line reads
    // {"version":V,"lastVisitTimestamp":T,"locationId":"name","inventory":{"kibblePortions":K,"gourmetCans":G,"catnipTreats":C},"journal":null}
    // with no spaces and no newline.
    const bool built = appendText(text, "{") && appendNumberMember(text, "version", data.version) &&
                       appendText(text, ",") &&
                       appendNumberMember(text, "lastVisitTimestamp", data.lastVisitTimestamp) &&
                       appendText(text, ",\"locationId\":") && appendJsonString(text, data.locationId) &&
                       appendText(text, ",\"inventory\":{") &&
                       appendNumberMember(text, "kibblePortions", stock.kibblePortions) && appendText(text, ",") &&
                       appendNumberMember(text, "gourmetCans", stock.gourmetCans) && appendText(text, ",") &&
                       appendNumberMember(text, "catnipTreats", stock.catnipTreats) &&
                       appendText(text, "},\"journal\":null}");
    if (!built) {
        // A failed build frees the partial text, so the caller is left with an empty SaveText and
        // nothing to free.
        freeSaveText(text);
        return false;
    }
    return true;
}

void saveGame(const World& world, const Moment& moment)
{
    const SaveData data = makeSaveData(world, moment.clockSeconds);
    SaveText text;
    if (!serializeSaveData(data, text)) {
        // Building the text fails only when memory runs out, so that is the error named.
        logLine(LogLevel::error, "Failed to serialize save: %s", appErrorName(AppError::OutOfMemory));
        return;
    }
    // The length given excludes the closing NUL, so the file holds just the JSON line.
    if (const std::optional<FileWriteError> failure = replaceFileContents(saveFileName, text.data, text.length)) {
        logLine(LogLevel::error, "Failed to write %s: %s", saveFileName, fileWriteErrorText(*failure));
    } else {
        // raylib's own line, as its text-file writer prints it on standard output.
        TraceLog(LOG_INFO, "FILEIO: [%s] Text file saved successfully", saveFileName);
        logLine(LogLevel::info, "Game saved to %s", saveFileName);
    }
    // The text is freed on both the failed and the successful write.
    freeSaveText(text);
}
