#ifndef HEMISPHERE_LIST_WRITERS_H
#define HEMISPHERE_LIST_WRITERS_H

// Commands with a variable list of values: $JDIFFX, $JFLASH, $JRTCM3 (a
// sub-command and its arguments), $JPRN, $JWAASPRN and $JSIGNAL.

#include "hemisphere/fixed_writers.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hemisphere {

// A sub-command and its arguments; every operation replaces both.
class subcommandWriter_t : public msgWriter_t {
public:
    subcommandWriter_t();
    ~subcommandWriter_t() override;
    subcommandWriter_t(const subcommandWriter_t&) = delete;
    subcommandWriter_t& operator=(const subcommandWriter_t&) = delete;

    void writeContents(std::ostream& os) const override;
    bool question() const override;

protected:
    void set(const std::string& subcommand, const std::vector<std::string>& arguments = {});
    // A sub-command that asks the receiver (its arguments too, for a
    // question that names what it asks of).
    void ask(const std::string& subcommand, const std::vector<std::string>& arguments = {});
    // A sub-command that sets a list of items; an empty list asks for the
    // list instead (the question's text, which the receiver answers as one).
    void setList(const std::string& subcommand, const std::vector<std::string>& items);
    // Replaces sub-command and arguments with a refused command that fails the stream.
    void setRefused();

private:
    struct privateData_t;
    privateData_t* d;
};

class jdiffxWriter_t : public subcommandWriter_t {
public:
    const std::string& id() const override;
    void querySource();
    void setSource(const std::string& source);
    void queryType();
    void queryTypesAvailable();
    void queryTypesIncluded();
    void setTypesIncluded(const std::vector<std::string>& types);
    void queryTypesExcluded();
    void setTypesExcluded(const std::vector<std::string>& types);
    void queryConstellations();
    void setConstellationEnabled(const std::string& constellation, bool enabled);
};

class jflashWriter_t : public subcommandWriter_t {
public:
    const std::string& id() const override;
    void listDirectory();
    void queryFreeSpace();
    void queryConnected();
    void setNotifyConnected(bool notify);
    void queryOpenFile();
    // The name must be a short file name of the drive (1-8 characters, an
    // extension of up to 3, no blank or reserved character); false and a
    // refused command otherwise.
    bool openNamedFile(const std::string& name, bool append);
    void openAutoFile();
    void closeFile();
};

class jrtcm3Writer_t : public subcommandWriter_t {
public:
    const std::string& id() const override;
    void queryAntennaName();
    // An RTCM 3 antenna descriptor holds at most 31 characters.
    static constexpr std::size_t antennaNameMaxLength = 31;
    // An empty name clears it (NULLANT); a name that is not a safe field of
    // at most antennaNameMaxLength characters gives false and a refused
    // command.
    bool setAntennaName(const std::string& name);
    void queryTypesIncluded();
    void setTypesIncluded(const std::vector<std::string>& types);
    void queryTypesExcluded();
    void setTypesExcluded(const std::vector<std::string>& types);
};

class jprnWriter_t : public msgWriter_t {
public:
    jprnWriter_t();
    ~jprnWriter_t() override;
    jprnWriter_t(const jprnWriter_t&) = delete;
    jprnWriter_t& operator=(const jprnWriter_t&) = delete;

    HEMISPHERE_WRITER_BASICS
    bool question() const override;
    void setGpsExcluded(const std::vector<std::uint8_t>& prns);
    void setGlonassExcluded(const std::vector<std::uint8_t>& prns);

private:
    struct privateData_t;
    privateData_t* d;
};

class jwaasprnWriter_t : public msgWriter_t {
public:
    jwaasprnWriter_t();
    ~jwaasprnWriter_t() override;
    jwaasprnWriter_t(const jwaasprnWriter_t&) = delete;
    jwaasprnWriter_t& operator=(const jwaasprnWriter_t&) = delete;

    HEMISPHERE_WRITER_BASICS
    bool question() const override;
    void setQuery();
    void setAutoMode();
    void setPrns(const std::vector<std::uint32_t>& prns);

private:
    struct privateData_t;
    privateData_t* d;
};

class jsignalWriter_t : public msgWriter_t {
public:
    HEMISPHERE_WRITER_BASICS
    bool question() const override { return !(m_present & 2); }
    void setFilter(const std::string& filter) { m_filter = filter; m_present |= 1; }
    void addSignal(std::string signal) { m_signals.push_back(std::move(signal)); m_present |= 2; }
    // A diagnostic line on standard error.
    void debugContents() const;

private:
    void writeSignals(std::ostream& os) const;

    std::uint32_t m_present = 0;
    std::string m_filter;
    std::vector<std::string> m_signals;
};

} // namespace hemisphere

#endif
