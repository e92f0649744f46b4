// The scanf engine, shared by scanf and fscanf. It reads through a Source so
// that the tests can feed it from memory.
#pragma once

#include <cstdarg>
#include <string>

#include "../include/crt/stdio.hpp"

namespace crt::detail {

class Source {
 public:
  virtual ~Source() = default;
  virtual int get() = 0;          // next byte, or EOF
  virtual void unget(int c) = 0;  // gives back the byte just read
};

// Returns the number of conversions stored, or EOF when the input ended (or
// failed) before the first one.
int scan(Source& in, const char* fmt, va_list args);

class StreamSource final : public Source {
 public:
  explicit StreamSource(FILE* f) : f_(f) {}
  int get() override;
  void unget(int c) override;

 private:
  FILE* f_;
};

class StringSource final : public Source {
 public:
  explicit StringSource(std::string text) : text_(std::move(text)) {}
  int get() override { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_++]) : -1; }
  void unget(int c) override {
    if (c >= 0 && pos_ > 0) --pos_;
  }
  std::string rest() const { return text_.substr(pos_); }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

}  // namespace crt::detail
