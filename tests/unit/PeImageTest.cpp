#include "platform/windows/PeImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {

// A 64-bit program file made in memory: its headers, with the exports'
// and imports' directories where a test puts them, and its sections.
class TestImage {
 public:
  static constexpr size_t kSections = 0x148;  // the section table's offset

  explicit TestImage(size_t size) : bytes(size) {
    Put16(0, 0x5A4D);
    Put32(0x3C, 0x40);
    Put32(0x40, 0x00004550);
    Put16(0x44, 0x8664);
    Put16(0x54, 240);       // the optional header's size
    Put16(0x58, 0x20B);     // PE32+
    Put32(0x58 + 108, 16);  // data directories
  }

  void Put16(size_t at, uint16_t value) { Put(at, value, 2); }
  void Put32(size_t at, uint32_t value) { Put(at, value, 4); }
  void Put64(size_t at, uint64_t value) { Put(at, value, 8); }
  void PutText(size_t at, const char* text) { memcpy(&bytes[at], text, strlen(text) + 1); }

  void AddSection(uint32_t address, uint32_t virtual_size, uint32_t raw_size, uint32_t raw_offset) {
    size_t entry = kSections + 40 * sections_;
    Put32(entry + 8, virtual_size);
    Put32(entry + 12, address);
    Put32(entry + 16, raw_size);
    Put32(entry + 20, raw_offset);
    Put16(0x46, static_cast<uint16_t>(++sections_));
  }
  void SetExports(uint32_t rva) { Put32(0x58 + 112, rva); }
  void SetImports(uint32_t rva) { Put32(0x58 + 120, rva); }

  // Reads the image with `budget`, noting each read.
  PeImage Parse(PeBudget* budget, bool* read = nullptr) {
    PeImage image;
    bool result = image.Parse(
        [this](uint64_t offset, void* buffer, size_t size) -> size_t {
          reads.push_back({offset, size});
          if (offset >= bytes.size()) return 0;
          size_t copied = std::min(size, bytes.size() - static_cast<size_t>(offset));
          memcpy(buffer, &bytes[offset], copied);
          return copied;
        },
        budget);
    if (read != nullptr) *read = result;
    return image;
  }

  std::vector<unsigned char> bytes;
  std::vector<std::pair<uint64_t, size_t>> reads;

 private:
  void Put(size_t at, uint64_t value, size_t size) {
    for (size_t i = 0; i < size; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
  }

  size_t sections_ = 0;
};

std::vector<std::string> Functions(const PeImage& image, size_t import) {
  return image.GetImports().at(import).functions;
}

// One section at 0x1000 (file offset 0x400): two DLLs imported, one
// function of the second by number; two names exported.
TEST(PeImageTest, ReadsTheMachineImportsAndExportsReadingTheSectionOnceWithinItsRawSize) {
  TestImage file(0x800);
  file.AddSection(0x1000, 0x300, 0x400, 0x400);  // the raw data is longer
  file.SetImports(0x1000);
  // Descriptors: lookup table at 0, name at 12, address table at 16.
  file.Put32(0x400 + 0, 0x1100);
  file.Put32(0x400 + 12, 0x1200);
  file.Put32(0x400 + 20 + 16, 0x1140);  // no lookup table: the address table
  file.Put32(0x400 + 20 + 12, 0x1218);
  file.PutText(0x600, "quorvane_engine.dll");
  file.PutText(0x618, "VCRUNTIME140.dll");
  file.Put64(0x500, 0x1240);
  file.Put64(0x508, 0x1250);
  file.Put64(0x540, 0x8000000000000007ull);  // by number
  file.Put64(0x548, 0x1260);
  file.PutText(0x642, "StartEngine");
  file.PutText(0x652, "StopEngine");
  file.PutText(0x662, "memset");
  file.SetExports(0x1280);
  file.Put32(0x680 + 24, 2);
  file.Put32(0x680 + 32, 0x12C0);
  file.Put32(0x6C0, 0x12D0);
  file.Put32(0x6C4, 0x12E0);
  file.PutText(0x6D0, "Zeta");
  file.PutText(0x6E0, "Alpha");

  PeBudget budget;
  bool read = false;
  PeImage image = file.Parse(&budget, &read);
  ASSERT_TRUE(read);
  EXPECT_EQ(image.GetMachine(), 0x8664);
  ASSERT_EQ(image.GetImports().size(), 2u);
  EXPECT_EQ(image.GetImports()[0].dll, "quorvane_engine.dll");
  EXPECT_EQ(Functions(image, 0), (std::vector<std::string>{"StartEngine", "StopEngine"}));
  EXPECT_EQ(image.GetImports()[1].dll, "VCRUNTIME140.dll");
  EXPECT_EQ(Functions(image, 1), (std::vector<std::string>{"memset"}));
  EXPECT_TRUE(image.Exports("Alpha"));
  EXPECT_TRUE(image.Exports("Zeta"));
  EXPECT_FALSE(image.Exports("Beta"));
  EXPECT_TRUE(image.IsComplete());
  // The headers in three reads and the section table in one; the section
  // once, no further than its virtual size.
  ASSERT_EQ(file.reads.size(), 5u);
  EXPECT_EQ(file.reads[4], std::make_pair(uint64_t{0x400}, size_t{0x300}));
}

// An address in a section's zero-filled tail holds zeros, whatever the file
// holds after the section's raw data: the next section's bytes.
TEST(PeImageTest, AnAddressInASectionsZeroFilledTailReadsAsZeros) {
  TestImage file(0x800);
  file.AddSection(0x1000, 0x1000, 0x200, 0x400);  // 0x1200 to 0x2000 are zeros
  file.AddSection(0x2000, 0x200, 0x200, 0x600);
  file.SetImports(0x1000);
  file.Put32(0x400 + 0, 0x1200);  // the lookup table, in the tail
  file.Put32(0x400 + 12, 0x1100);
  file.PutText(0x500, "quorvane_engine.dll");
  // What lies in the file where the tail would be, were it read from there.
  file.Put64(0x600, 0x2010);
  file.PutText(0x612, "Ghost");

  PeBudget budget;
  PeImage image = file.Parse(&budget);
  ASSERT_EQ(image.GetImports().size(), 1u);
  EXPECT_EQ(image.GetImports()[0].dll, "quorvane_engine.dll");
  EXPECT_EQ(Functions(image, 0), std::vector<std::string>{});
  EXPECT_TRUE(image.IsComplete());
}

// A crafted file: many descriptors, each with one long table of the same
// function, by name or by number. What reading it costs stays within the
// one budget, however the file multiplies its loops, and then the image
// says it is not whole.
TEST(PeImageTest, ACraftedImageCostsNoMoreThanItsBudget) {
  const uint64_t kByName = 0x1000 + 0x2800, kByNumber = 0x8000000000000001ull;
  auto budget = [](size_t PeBudget::*limit, size_t value) {
    PeBudget b;
    b.*limit = value;
    return b;
  };
  struct Case {
    const char* what;
    uint64_t thunk;
    PeBudget budget;
  } cases[] = {{"the defaults", kByName, PeBudget()},
               {"names", kByName, budget(&PeBudget::names, 1000)},
               {"name bytes", kByName, budget(&PeBudget::name_bytes, 1000)},
               {"entries", kByNumber, budget(&PeBudget::entries, 5000)},
               {"bytes", kByName, budget(&PeBudget::bytes, 0x8000)},
               {"reads", kByName, budget(&PeBudget::reads, 4)}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestImage file(0x400 + 0x10000);
    file.AddSection(0x1000, 0x10000, 0x10000, 0x400);
    file.SetImports(0x1000);
    const uint32_t kDescriptors = 256, kTable = 0x3000, kThunks = 4000;
    for (uint32_t i = 0; i < kDescriptors; ++i) {
      file.Put32(0x400 + 20 * i, 0x1000 + kTable);
      file.Put32(0x400 + 20 * i + 12, 0x1000 + 0x2000);
    }
    file.PutText(0x400 + 0x2000, "crafted.dll");
    for (uint32_t i = 0; i < kThunks; ++i) file.Put64(0x400 + kTable + 8 * i, c.thunk);
    file.PutText(0x400 + 0x2802, "F");

    const PeBudget given = c.budget;
    PeImage image = file.Parse(&c.budget);
    size_t names = 0, name_bytes = 0;
    for (const PeImport& import : image.GetImports()) {
      names += 1 + import.functions.size();
      name_bytes += import.dll.size() + import.functions.size();
    }
    EXPECT_FALSE(image.IsComplete());
    EXPECT_LE(names, given.names);
    EXPECT_LE(name_bytes, given.name_bytes);
    EXPECT_LE(file.reads.size(), given.reads);
    size_t bytes = 0;
    for (const auto& read : file.reads) bytes += read.second;
    EXPECT_LE(bytes, given.bytes);
    // What the budget lost is what was read: a read that the bytes left
    // could not pay for was neither made nor counted.
    EXPECT_EQ(given.reads - c.budget.reads, file.reads.size());
    EXPECT_EQ(given.bytes - c.budget.bytes, bytes);
    // The headers, and the section once.
    EXPECT_LE(file.reads.size(), 4u + 1);
  }
}

TEST(PeImageTest, AFileThatIsNoProgramIsRefusedAndADamagedOneReadsAsFarAsItCan) {
  struct Case {
    const char* what;
    size_t at;
    uint16_t value;
    size_t size;
    bool read;
  } cases[] = {
      {"no MZ", 0, 0x5A4E, 0x400, false},
      {"no PE signature", 0x40, 0x4551, 0x400, false},
      {"neither PE32 nor PE32+", 0x58, 0x10C, 0x400, false},
      {"an optional header of no size", 0x54, 0, 0x400, false},
      {"the headers cut short", 0, 0x5A4D, 0x60, false},
      {"only the headers", 0, 0x5A4D, 0x148, true},
      {"sections past the file's end", 0x46, 96, 0x400, true},
  };
  for (const Case& c : cases) {
    TestImage file(0x400);
    file.AddSection(0x1000, 0x100, 0x100, 0x300);
    file.SetImports(0x1000);
    file.Put16(c.at, c.value);
    file.bytes.resize(c.size);
    PeBudget budget;
    bool read = !c.read;
    PeImage image = file.Parse(&budget, &read);
    EXPECT_EQ(read, c.read) << c.what;
    EXPECT_TRUE(image.GetImports().empty()) << c.what;
  }
}

}  // namespace
