#ifndef VORN_PROXY_COMMON_TESTS_PROXYTESTSUPPORT_H
#define VORN_PROXY_COMMON_TESTS_PROXYTESTSUPPORT_H

// Test support for every family's proxy: the fields of a message in wire
// order, walked through the message's own description, for field-by-field
// comparison; a proxy on a seam port, built through the family's proxy
// plug-in as the controller does; the check of the one message a call
// sent; and the check of one dispatch row.

#include "vorn-common-qt/msg.h"
#include "vorn-common-qt/portConfig.h"
#include "vorn-common-qt/qualitySettings.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/testSeam.h"

#include <QtTest>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

struct dumpedField_t {
    bool isText = false;
    bool isF32 = false;
    std::string text;
    double number = 0;

    bool operator==(const dumpedField_t& o) const
    {
        return isText == o.isText && text == o.text && (number == o.number || (number != number && o.number != o.number));
    }
};

class messageDumpWalk_t {
public:
    std::vector<dumpedField_t> fields;

    template <typename T>
    void f(const T& v)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            text(v);
        } else if constexpr (std::is_same_v<T, vorn_common_qt::ethernetConfig_t>) {
            num(v.ipAddress); num(v.netmask); num(v.gateway); num(v.dns1); num(v.dns2);
        } else if constexpr (std::is_enum_v<T>) {
            num(static_cast<unsigned>(v));
        } else {
            static_assert(std::is_arithmetic_v<T>, "field type without a dump");
            num(static_cast<double>(v), std::is_same_v<T, float>);
        }
    }
    void str80(const std::string& v) { text(v); }
    void secret(const std::string& v) { text(v); }
    template <typename L, typename Fn>
    void list(const L& l, int, Fn fn)
    {
        num(static_cast<double>(l.size()));
        for (const auto& el : l)
            fn(*this, el);
    }
    template <typename A, typename Fn>
    void array(const A& a, Fn fn)
    {
        for (const auto& el : a)
            fn(*this, el);
    }

private:
    void text(const std::string& s) { fields.push_back({true, false, s, 0}); }
    void num(double v, bool f32 = false) { fields.push_back({false, f32, std::string(), v}); }
};

template <typename M>
std::vector<dumpedField_t> dumpFields(const M& m)
{
    messageDumpWalk_t w;
    M::fields(w, m);
    return w.fields;
}

inline std::string describe(const std::vector<dumpedField_t>& fields)
{
    std::string s;
    for (const auto& f : fields)
        s += (f.isText ? "\"" + f.text + "\"" : std::to_string(f.number)) + " ";
    return s;
}

// The seam port the fixtures put their proxy on.
constexpr unsigned fixturePortId = 3;

// A proxy of class Dev on a seam port, loaded for the device type word.
template <class Dev>
struct proxyFixtureOf {
    static constexpr unsigned portId = fixturePortId;
    explicit proxyFixtureOf(const char* typeWord)
        : dev(qobject_cast<Dev*>(seam.loadDevice(portId, typeWord)))
    {
    }
    vorn_common_qt::remoteController_t controller;
    vorn_common_qt::testSeam_t seam{&controller};
    vorn_common_qt::remotePort_t* port = seam.addPort(portId, "ttyS3");
    Dev* dev;

    void inject(std::uint32_t type, const std::vector<std::uint8_t>& contents)
    {
        seam.injectDeviceMessage(portId, type, contents);
    }
    void inject(const vorn_common_qt::msg_t& m) { seam.injectDeviceMessage(portId, m); }
};

// The part of sentMismatch that is the same for every message class: the
// count and key of what was sent, then its fields against the expected
// ones. decode gives the sent message's fields, or why it has none.
using sentDecode_t = QString (*)(const vorn_common_qt::testSeam_t::sentMessage_t&, std::vector<dumpedField_t>&);

inline QString sentMismatchOf(vorn_common_qt::testSeam_t& seam, unsigned portId, std::uint32_t messageId,
                              sentDecode_t decode, const std::vector<dumpedField_t>& expected)
{
    const auto sent = seam.sentDeviceMessages(portId);
    seam.clearSent();
    if (sent.size() != 1)
        return QString("%1 messages sent").arg(sent.size());
    if (sent[0].key.type != messageId || sent[0].key.category != 4 || sent[0].key.reserved != 255)
        return QString("sent type %1").arg(sent[0].key.type);
    std::vector<dumpedField_t> a;
    const QString why = decode(sent[0], a);
    if (!why.isEmpty())
        return why;
    if (!(a == expected))
        return QString::fromStdString("sent " + describe(a) + " expected " + describe(expected));
    return QString();
}

// The one message sent since the last clear, compared field by field with
// the expected one; empty when they match, else what differs.
template <typename M>
QString sentMismatch(vorn_common_qt::testSeam_t& seam, unsigned portId, const M& expected)
{
    const sentDecode_t decode = [](const vorn_common_qt::testSeam_t::sentMessage_t& s, std::vector<dumpedField_t>& fields) {
        M got;
        try {
            got = s.template decode<M>();
        } catch (const std::exception& e) {
            return QString("undecodable: ") + e.what();
        }
        if (got.encoded() != s.contents)
            return QString("bytes left over");
        fields = dumpFields(got);
        return QString();
    };
    return sentMismatchOf(seam, portId, M::messageId, decode, dumpFields(expected));
}

// The one message sent on the fixtures' port since the last clear, compared
// field by field with the expected one.
template <typename M>
QString sentMismatch(vorn_common_qt::testSeam_t& seam, const M& expected)
{
    return sentMismatch(seam, fixturePortId, expected);
}

// One row of an operations test: a call on the proxy and the check of what
// it sent. The call is a plain function (a lambda without captures), so
// each row does not compile a std::function wrapper of its own.
template <class Dev>
struct sentOp_t {
    const char* name;
    void (*call)(Dev*);
    std::function<QString(vorn_common_qt::testSeam_t&)> check;
};

// The check that the one message sent is M as fill leaves a default one.
template <typename M>
std::function<QString(vorn_common_qt::testSeam_t&)> expectSent(unsigned portId, std::function<void(M&)> fill)
{
    return [portId, fill](vorn_common_qt::testSeam_t& seam) {
        M m;
        fill(m);
        return sentMismatch(seam, portId, m);
    };
}

// The same on the fixtures' port: the one message sent there is M as fill
// leaves a default one, or the query of the family's message Q for type id.
template <typename M>
std::function<QString(vorn_common_qt::testSeam_t&)> expect(std::function<void(M&)> fill)
{
    return expectSent<M>(fixturePortId, fill);
}

template <typename Q>
std::function<QString(vorn_common_qt::testSeam_t&)> expectQuery(std::uint8_t id)
{
    return expect<Q>([id](Q& m) { m.requestedType = id; });
}

// Runs each operation on dev, checking what it sent; empty when every
// check holds, else the first failure with the operation's name.
template <class Dev>
QString sentOpsFailure(vorn_common_qt::testSeam_t& seam, Dev* dev, const std::vector<sentOp_t<Dev>>& ops)
{
    seam.clearSent();
    for (const auto& op : ops) {
        op.call(dev);
        const QString why = op.check(seam);
        if (!why.isEmpty())
            return QString(op.name) + ": " + why;
    }
    return QString();
}

// A correction-satellite list (the family's message L) of one satellite,
// on network 2.
template <class L>
L oneCorrectionSatList(int satId)
{
    L list;
    typename decltype(list.sats)::value_type sat;
    sat.satId = satId;
    sat.net2 = true;
    list.sats = {sat};
    return list;
}

// The quality settings a family's proxy makes, of its own class QS: the
// correction-type limits 6 (yellow) and 2 (red), back after reset(); and
// QC settings of the shared class.
template <class QS, class Dev>
void checkQualitySettings(Dev* dev)
{
    std::unique_ptr<vorn_common_qt::qualitySettings_t> q(dev->createQualitySettings());
    QVERIFY(dynamic_cast<QS*>(q.get()));
    QCOMPARE(q->typeCorrYellow, 6u);
    QCOMPARE(q->typeCorrRed, 2u);
    q->typeCorrYellow = 1;
    q->typeCorrRed = 1;
    q->reset();
    QCOMPARE(q->typeCorrYellow, 6u);
    QCOMPARE(q->typeCorrRed, 2u);
    std::unique_ptr<vorn_common_qt::qcSettingsBase_t> qc(dev->createQcSettings());
    QVERIFY(dynamic_cast<vorn_common_qt::qcSettings_t*>(qc.get()));
}

// The message helpers above for message class M: compiled once in a
// family's test support library (PROXY_TEST_MESSAGE) and declared extern for
// the family's tests (PROXY_TEST_EXTERN_MESSAGE), so each test links them.
#define PROXY_TEST_MESSAGE_(ext, M)                                                                \
    ext template std::vector<dumpedField_t> dumpFields<M>(const M&);                               \
    ext template QString sentMismatch<M>(vorn_common_qt::testSeam_t&, unsigned, const M&);         \
    ext template std::function<QString(vorn_common_qt::testSeam_t&)> expectSent<M>(                \
        unsigned, std::function<void(M&)>);
#define PROXY_TEST_MESSAGE(M) PROXY_TEST_MESSAGE_(, M)
#define PROXY_TEST_EXTERN_MESSAGE(M) PROXY_TEST_MESSAGE_(extern, M)

// The arguments of one emitted signal, and the i-th of them as V.
using signalArgs_t = QList<QVariant>;
template <typename V>
V arg(const signalArgs_t& a, int i)
{
    return qvariant_cast<V>(a.at(i));
}

// One row of a dispatch test: the message (id and golden case), the
// signal it raises (normalised signature), the item's valid getter (null:
// the item has none), the check of the stored value against the signal's
// arguments, and how often the signal fires. The check is a plain function
// (a lambda without captures), so each row does not compile a std::function
// wrapper of its own.
template <class Dev>
struct dispatchRowOf {
    unsigned id;
    const char* goldenCase;
    const char* signal;
    bool (Dev::*valid)() const;
    bool (*check)(const Dev&, const signalArgs_t&);
    int signalCount = 1;
};

// One dispatch row on a fresh proxy of Fixture, the message given by
// inject: the signal exists, the bit is clear before the message and set
// after it, the signal fires as often as the row says and the row's check
// holds. Empty when all hold, else what failed.
template <class Fixture, class Dev>
QString dispatchRowFailure(const dispatchRowOf<Dev>& r, const QByteArray& signal,
                           const std::function<void(Fixture&)>& inject)
{
    Fixture f;
    const QString where = QString("id %1 %2 %3").arg(r.id).arg(r.goldenCase, QString(signal));
    if (!f.dev)
        return where + ": no proxy";
    QSignalSpy spy(f.dev, (QByteArray("2") + signal).constData());
    if (!spy.isValid())
        return where + ": no such signal";
    if (r.valid && (f.dev->*r.valid)())
        return where + ": valid before";
    inject(f);
    if (spy.count() != r.signalCount)
        return where + QString(": %1 signals").arg(spy.count());
    if (r.valid && !(f.dev->*r.valid)())
        return where + ": not valid";
    if (!r.check(*f.dev, spy.isEmpty() ? signalArgs_t{} : spy.first()))
        return where + ": wrong value";
    return QString();
}

#endif
