/*
 * Packs block and tile records into bytes and Base64 text, and unpacks them again. Each layout
 * function names a record's fields once and is handed either a writer or a reader as its stream,
 * so the two directions cannot drift apart in order. Writing gathers bytes and encodes them at the
 * end; reading decodes the whole text first and then takes bytes from the front.
 */
#include "board/cell_records.h"

#include <fmt/format.h>

#include <vector>

#include "core/base64.h"
#include "core/text_parse.h"

namespace frelbix {
namespace {

// A flag is one byte; everything else is a signed 16-bit number, low byte first.
class RecordWriter {
public:
    // The fold over the comma runs from left to right, which puts the bytes in the order of the
    // arguments. A bool takes the one-byte overload, enums and integers the other.
    template <class... Fields>
    void operator()(Fields... fields) {
        (Write(fields), ...);
    }

    std::string Text() const { return Base64::Encode(bytes); }

private:
    void Write(bool flag) { bytes.push_back(flag); }
    void Write(auto number) {
        // Only the low 16 bits are kept: 300 becomes the bytes 44 and 1, and -1 becomes 255 and
        // 255.
        const auto bits = static_cast<std::uint16_t>(number);
        bytes.push_back(static_cast<std::uint8_t>(bits));
        bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
    }

    std::vector<std::uint8_t> bytes;
};

class RecordReader {
public:
    // The text is kept as a view for the error message, so it must outlive the reader.
    explicit RecordReader(std::string_view text) : text(text), bytes(Base64::Decode(Trim(text))) {}

    template <class... Fields>
    void operator()(Fields&... fields) {
        (Read(fields), ...);
    }

private:
    void Read(bool& flag) { flag = NextByte() != 0; }
    template <class Number>
    void Read(Number& number) {
        // The low byte needs a statement of its own: within one expression the order of the two
        // NextByte calls would be open.
        const int low = NextByte();
        // The step through int16_t restores the sign: 255 and 255 make 65535, which becomes -1.
        number = static_cast<Number>(static_cast<std::int16_t>(NextByte() << 8 | low));
    }

    int NextByte() {
        // Only a shortage is an error; bytes left over after the last field are not looked at.
        if (position == bytes.size()) throw ParseError(fmt::format("the record \"{}\" is too short", text));
        return bytes[position++];
    }

    std::string_view text;
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
};

// The stored order of the fields, for reading and writing alike. The layer comes last, out of its place.
void BlockLayout(auto& stream, auto& block) {
    // Seven numbers and four flags make 18 bytes.
    stream(block.blockType, block.colorType, block.obstacleType, block.positionX, block.positionY, block.isObstacle,
           block.isSwappable, block.isShufflable, block.isDroppable, block.modeIndex, block.obstacleLayerType);
}

void TileLayout(auto& stream, auto& tile) {
    // Five numbers and one flag make 11 bytes.
    stream(tile.tileType, tile.topLayerType, tile.positionX, tile.positionY, tile.tileIndex, tile.isDropStartPoint);
}

}  // namespace

// isObstacle and modeIndex are not named here and keep their defaults, false and 0.
BlockDataObject BlockDataObject::Plain(DataPos cell, ColorType color) {
    return {.blockType = BlockType::Normal,
            .colorType = color,
            .obstacleType = ObstacleType::None,
            .obstacleLayerType = ObstacleLayerType::None,
            .positionX = cell.x,
            .positionY = cell.y,
            .isSwappable = true,
            .isShufflable = true,
            .isDroppable = true};
}

std::string BlockDataObject::Serialize(const BlockDataObject& data) {
    RecordWriter writer;
    BlockLayout(writer, data);
    return writer.Text();
}

BlockDataObject BlockDataObject::DeSerialize(std::string_view base64DataString) {
    RecordReader reader(base64DataString);
    BlockDataObject data;
    BlockLayout(reader, data);
    return data;
}

TileDataObject TileDataObject::Plain(DataPos cell) {
    return {TileType::Tile_Normal, TopLayerType::None, cell.x, cell.y};
}

std::string TileDataObject::Serialize(const TileDataObject& data) {
    RecordWriter writer;
    TileLayout(writer, data);
    return writer.Text();
}

TileDataObject TileDataObject::DeSerialize(std::string_view base64DataString) {
    RecordReader reader(base64DataString);
    TileDataObject data;
    TileLayout(reader, data);
    return data;
}

}  // namespace frelbix
