#pragma once

#include <morrin/CXmlStreamWriter.h>

#include <QCryptographicHash>

#include <array>

namespace VqTarvik {

class CChecksumContainerIF
{
public:
    virtual ~CChecksumContainerIF() = default;

    virtual bool setValue(const void* bytes, std::size_t length) = 0;
    virtual bool fromHex(const std::string& text) = 0;
    virtual void toHex(std::string& out) const = 0;
};

class CChecksumAlgorithmIF
{
public:
    explicit CChecksumAlgorithmIF(std::string name) : m_name(std::move(name)) {}
    virtual ~CChecksumAlgorithmIF() = default;

    const std::string& getName() const { return m_name; }

    virtual void init(CChecksumContainerIF& container) = 0;
    virtual void final(CChecksumContainerIF& container) = 0;
    virtual void update(const std::string& text) = 0;

private:
    std::string m_name;
};

class CMD5ChecksumContainer : public CChecksumContainerIF
{
public:
    /// Fewer than 16 bytes replace only the start of the value.
    bool setValue(const void* bytes, std::size_t length) override;
    /// Missing digits count as 0; those after the 32nd are ignored.
    bool fromHex(const std::string& text) override;
    void toHex(std::string& out) const override;

private:
    std::array<std::uint8_t, 16> m_value{};
};

class CMD5Checksum : public CChecksumAlgorithmIF
{
public:
    CMD5Checksum() : CChecksumAlgorithmIF("MD5Sum") {}

    void init(CChecksumContainerIF&) override { m_hash.reset(); }
    void final(CChecksumContainerIF& container) override;
    void update(const std::string& text) override { m_hash.addData(text.data(), static_cast<int>(text.size())); }

private:
    QCryptographicHash m_hash{QCryptographicHash::Md5};
};

/// Feeds the attribute texts to a checksum and drops the markup.
class CChecksumStream : public CAbstractStream
{
public:
    explicit CChecksumStream(CChecksumAlgorithmIF& algorithm) : m_algorithm(algorithm) {}

    void write(const std::string&) override {}
    void writeAttribute(const std::string& text) override { m_algorithm.update(text); }
    void newLine() override {}
    /// Of a block of verbatim text only the checksum attribute of the first line counts.
    void writeRaw(const std::string& text, bool firstLine) override;

private:
    CChecksumAlgorithmIF& m_algorithm;
};

} // namespace VqTarvik
