/*
 * Turns a workbook file into sheets of cells that tests can query by sheet name and cell
 * reference. Open loads all bytes, ReadZip unpacks every member into a map from part name to
 * contents, and ReadWorkbook parses the XML parts it needs from that map. The lookups read only
 * the finished result, so Open must have succeeded before they mean anything. Each failing step
 * passes its reason up through the error string.
 */
#pragma once
// Reads an .xlsx workbook back for tests: the zip container, the shared strings, the number
// formats of the styles, and every cell of every sheet. Enough for workbooks the game writes.
#include <pugixml.hpp>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::testing {

struct XlsxCell {
    bool isString = false;
    std::string text;
    double number = 0;
    // The number format code of the cell's style ("General" without one).
    std::string format = "General";
};

class XlsxBook {
  public:
    // False with a reason when the file is not a workbook this reader understands.
    bool Open(const std::filesystem::path& file, std::string& error) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return Fail(error, "cannot open " + file.string());
        bytes_.assign(std::istreambuf_iterator<char>(in), {});
        if (!ReadZip(error)) return false;
        return ReadWorkbook(error);
    }

    std::vector<std::string> SheetNames() const {
        std::vector<std::string> names;
        for (const auto& s : sheets_) names.push_back(s.name);
        return names;
    }
    // Cell "B3" of the named sheet, or nothing when it is empty.
    const XlsxCell* Cell(const std::string& sheet, const std::string& ref) const {
        const Sheet* s = Find(sheet);
        // An unknown sheet and an empty cell both give a null pointer, so a caller that must tell
        // them apart needs SheetNames.
        if (!s) return nullptr;
        auto it = s->cells.find(ref);
        // The pointer refers to the cell stored in the book and is valid no longer than the book
        // itself.
        return it == s->cells.end() ? nullptr : &it->second;
    }
    // Rows that hold at least one cell.
    int RowCount(const std::string& sheet) const {
        const Sheet* s = Find(sheet);
        return s ? static_cast<int>(s->rows.size()) : 0;
    }
    // The number format of a column's default style (1-based column), "General" without one.
    std::string ColumnFormat(const std::string& sheet, int column) const {
        const Sheet* s = Find(sheet);
        if (!s) return "General";
        auto it = s->columnFormats.find(column);
        return it == s->columnFormats.end() ? "General" : it->second;
    }
    bool Has(const std::string& part) const { return parts_.count(part) > 0; }

  private:
    struct Sheet {
        std::string name;
        std::map<std::string, XlsxCell> cells;
        // Used as a set of row numbers: the stored value is always true, and only the number of
        // keys is read.
        std::map<int, bool> rows;
        std::map<int, std::string> columnFormats;
    };

    // Returns false so that a caller can store the reason and leave in one statement.
    static bool Fail(std::string& error, std::string why) {
        error = std::move(why);
        return false;
    }
    std::uint32_t U32(std::size_t at) const {
        std::uint32_t v = 0;
        // Zip fields can start at any offset, so the bytes are copied instead of read through a
        // cast pointer. They are taken in the host's byte order, which has to be little-endian
        // like the format.
        std::memcpy(&v, bytes_.data() + at, 4);
        return v;
    }
    std::uint16_t U16(std::size_t at) const {
        std::uint16_t v = 0;
        std::memcpy(&v, bytes_.data() + at, 2);
        return v;
    }

    bool ReadZip(std::string& error) {
        if (bytes_.size() < 22) return Fail(error, "too short for a zip file");
        // The closing record takes at least 22 bytes and may be followed by a comment, so the
        // search runs backwards from the last place it could start: offset 978 in a file of 1000
        // bytes. The size check above keeps this subtraction from wrapping.
        std::size_t end = bytes_.size() - 22;
        while (U32(end) != 0x06054b50) {
            if (end == 0) return Fail(error, "no end of the zip directory");
            --end;
        }
        const std::uint16_t count = U16(end + 10);
        std::size_t at = U32(end + 16);
        for (int i = 0; i < count; ++i) {
            // The length is tested first, so the signature and the fixed 46 bytes of the entry are
            // read only when they lie inside the file.
            if (at + 46 > bytes_.size() || U32(at) != 0x02014b50) return Fail(error, "broken zip directory");
            const std::uint16_t method = U16(at + 10);
            const std::uint32_t packed = U32(at + 20), size = U32(at + 24);
            const std::uint16_t nameLength = U16(at + 28), extra = U16(at + 30), comment = U16(at + 32);
            const std::uint32_t local = U32(at + 42);
            const std::string name(bytes_.data() + at + 46, nameLength);
            // Moves on to the next entry, past three parts of variable length. For
            // "xl/sharedStrings.xml", with 20 characters and neither extra data nor comment, the
            // step is 66 bytes.
            at += 46 + nameLength + extra + comment;

            // The local header has its own name and extra lengths, and the extra one may differ
            // from the directory's, so both are read here. A header at 0 with a 20-byte name and
            // no extra data puts the contents at 50.
            const std::size_t data = local + 30 + U16(local + 26) + U16(local + 28);
            if (data + packed > bytes_.size()) return Fail(error, "zip member " + name + " runs past the end");
            std::string out;
            if (method == 0) {
                out.assign(bytes_.data() + data, packed);
            } else if (method == 8) {
                out.resize(size);
                z_stream z{};
                // Negative window bits select raw deflate data, since zip members carry no zlib
                // header.
                if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return Fail(error, "zlib");
                z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes_.data() + data));
                z.avail_in = packed;
                z.next_out = reinterpret_cast<Bytef*>(out.data());
                z.avail_out = size;
                // The output already has its full size from the directory, so one call must finish
                // the stream. Any result but Z_STREAM_END means damaged data or a wrong size.
                const int r = inflate(&z, Z_FINISH);
                // Called before the result is checked, so zlib's memory is released on failure
                // too.
                inflateEnd(&z);
                if (r != Z_STREAM_END) return Fail(error, "cannot inflate " + name);
            } else {
                return Fail(error, "zip member " + name + " uses method " + std::to_string(method));
            }
            parts_[name] = std::move(out);
        }
        return true;
    }

    bool Xml(const std::string& part, pugi::xml_document& doc, std::string& error) const {
        auto it = parts_.find(part);
        if (it == parts_.end()) return Fail(error, "no part " + part);
        if (!doc.load_buffer(it->second.data(), it->second.size()))
            return Fail(error, "part " + part + " is not XML");
        return true;
    }

    bool ReadWorkbook(std::string& error) {
        std::vector<std::string> strings;
        // This part is optional, as a workbook without shared text need not have it. The styles
        // part below is required.
        if (parts_.count("xl/sharedStrings.xml")) {
            pugi::xml_document doc;
            if (!Xml("xl/sharedStrings.xml", doc, error)) return false;
            for (auto si : doc.child("sst").children("si")) {
                std::string s;
                // Formatted text is split into runs with a t element each, so "Go" and "ld" must
                // be joined to give "Gold".
                for (auto t : si.select_nodes(".//t")) s += t.node().text().get();
                strings.push_back(s);
            }
        }
        std::vector<std::string> styleFormats;
        {
            pugi::xml_document doc;
            if (!Xml("xl/styles.xml", doc, error)) return false;
            // Built-in formats are used by id without being spelled out in the file, so the ones
            // needed are listed here. The file's own formats are added next.
            std::map<int, std::string> codes{{0, "General"}, {1, "0"}, {2, "0.00"}, {9, "0%"}, {10, "0.00%"}};
            for (auto f : doc.child("styleSheet").child("numFmts").children("numFmt"))
                codes[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
            for (auto xf : doc.child("styleSheet").child("cellXfs").children("xf")) {
                auto code = codes.find(xf.attribute("numFmtId").as_int());
                // An id with no known code becomes "?", so that a test sees the gap instead of a
                // plausible "General".
                styleFormats.push_back(code == codes.end() ? "?" : code->second);
            }
        }
        auto formatOf = [&](pugi::xml_attribute s) -> std::string {
            // A cell's style is an index into cellXfs, not a format id. If the second xf has
            // format id 10, then s="1" gives "0.00%". A missing attribute means style 0.
            const int i = s ? s.as_int() : 0;
            return i >= 0 && i < static_cast<int>(styleFormats.size()) ? styleFormats[i] : "General";
        };

        pugi::xml_document book, rels;
        if (!Xml("xl/workbook.xml", book, error) || !Xml("xl/_rels/workbook.xml.rels", rels, error)) return false;
        std::map<std::string, std::string> targets;
        for (auto r : rels.child("Relationships").children("Relationship"))
            targets[r.attribute("Id").value()] = r.attribute("Target").value();
        for (auto s : book.child("workbook").child("sheets").children("sheet")) {
            Sheet sheet;
            sheet.name = s.attribute("name").value();
            // The sheet names a relation, and the relation names the file relative to xl/:
            // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
            const std::string part = "xl/" + targets[s.attribute("r:id").value()];
            pugi::xml_document doc;
            if (!Xml(part, doc, error)) return false;
            auto ws = doc.child("worksheet");
            // One col element covers a range, so min 2 and max 4 set the format of columns 2, 3
            // and 4.
            for (auto col : ws.child("cols").children("col"))
                for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int(); ++c)
                    sheet.columnFormats[c] = formatOf(col.attribute("style"));
            for (auto row : ws.child("sheetData").children("row")) {
                for (auto c : row.children("c")) {
                    XlsxCell cell;
                    cell.format = formatOf(c.attribute("s"));
                    const std::string type = c.attribute("t").value();
                    const std::string v = c.child("v").text().get();
                    if (type == "s") {
                        cell.isString = true;
                        // For this type the value is an index into the shared strings. One past
                        // their end yields "?" as the text.
                        const auto i = static_cast<std::size_t>(std::stoul(v));
                        cell.text = i < strings.size() ? strings[i] : "?";
                    } else if (type == "inlineStr" || type == "str") {
                        cell.isString = true;
                        // A "str" cell keeps its text in v, as formula results do, while an
                        // "inlineStr" cell keeps it under is/t.
                        cell.text = type == "str" ? v : c.child("is").child("t").text().get();
                    } else if (!v.empty()) {
                        cell.number = std::stod(v);
                    } else {
                        // A cell with a style but no value is skipped before it is recorded, so
                        // Cell reports it as empty and it does not make its row count.
                        continue;
                    }
                    sheet.rows[row.attribute("r").as_int()] = true;
                    sheet.cells[c.attribute("r").value()] = cell;
                }
            }
            sheets_.push_back(std::move(sheet));
        }
        return true;
    }

    const Sheet* Find(const std::string& name) const {
        for (const auto& s : sheets_)
            if (s.name == name) return &s;
        return nullptr;
    }

    std::string bytes_;
    std::map<std::string, std::string> parts_;
    std::vector<Sheet> sheets_;
};

}  // namespace tarnwick::testing
