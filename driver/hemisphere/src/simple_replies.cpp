#include "hemisphere/simple_replies.h"

#include "angles.h"
#include "field_view.h"
#include "reply_prefixes.h"

namespace hemisphere {

namespace {
const std::string prefixPRN("PRN");
const std::string prefixLON("LON");
const std::string prefixEL("EL");
const std::string prefixAZ("AZ");
} // namespace

const std::string jairMsg_t::id("$>JAIR");
const std::string jairMsg_t::modeAUTO("AUTO");
const std::string jairMsg_t::modeMAN("MAN");
const std::string jairMsg_t::toleranceAUTO("AUTO");
const std::string jairMsg_t::toleranceHIGH("HIGH");
const std::string jairMsg_t::toleranceLOW("LOW");
const std::string jairMsg_t::toleranceNORM("NORM");

const std::string jbaudMsg_t::id("$>JBAUD");

const std::string jdiffMsg_t::id("$>JDIFF");
const std::string jdiffMsg_t::typeATLAS("ATLAS");
const std::string jdiffMsg_t::typeAUTO("AUTO");
const std::string jdiffMsg_t::typeBEIDOU("BEIDOU");
const std::string jdiffMsg_t::typeCMR("CMR");
const std::string jdiffMsg_t::typeDFX("DFX");
const std::string jdiffMsg_t::typeEDIF("EDIF");
const std::string jdiffMsg_t::typeROX("ROX");
const std::string jdiffMsg_t::typeRTCM2("RTCM2");
const std::string jdiffMsg_t::typeRTCM23("RTCM23");
const std::string jdiffMsg_t::typeRTCM3("RTCM3");
const std::string jdiffMsg_t::typeSBAS("SBAS");
const std::string jdiffMsg_t::typeUNUSED("UNUSED");
const std::string jdiffMsg_t::sourceTHIS_PORT("THIS PORT");
const std::string jdiffMsg_t::sourceOTHER_PORT("OTHER PORT");
const std::string jdiffMsg_t::sourceBEACON("BEACON");
const std::string jdiffMsg_t::sourceX("X");
const std::string jdiffMsg_t::sourceLBAND("LBAND");
const std::string jdiffMsg_t::sourceRTK("RTK");
const std::string jdiffMsg_t::sourceSBAS("SBAS");

const std::string jgeoMsg_t::id("$>JGEO");
const std::string jiMsg_t::id("$>JI");

const std::string jmodeMsg_t::id("$>JMODE");
const std::string jmodeMsg_t::modeBASE("BASE");
const std::string jmodeMsg_t::modeBDSOFF("BDSOFF");
const std::string jmodeMsg_t::modeCMRPLUS("CMRPLUS");
const std::string jmodeMsg_t::modeFIXLOC("FIXLOC");
const std::string jmodeMsg_t::modeFOREST("FOREST");
const std::string jmodeMsg_t::modeGLOFIX("GLOFIX");
const std::string jmodeMsg_t::modeGLOOFF("GLOOFF");
const std::string jmodeMsg_t::modeGPSOFF("GPSOFF");
const std::string jmodeMsg_t::modeGPSONLY("GPSONLY");
const std::string jmodeMsg_t::modeL1ONLY("L1ONLY");
const std::string jmodeMsg_t::modeMIXED("MIXED");
const std::string jmodeMsg_t::modeNULLNMEA("NULLNMEA");
const std::string jmodeMsg_t::modeSBASNORTK("SBASNORTK");
const std::string jmodeMsg_t::modeSBASR("SBASR");
const std::string jmodeMsg_t::modeSURETRACK("SURETRACK");
const std::string jmodeMsg_t::modeTIMEKEEP("TIMEKEEP");
const std::string jmodeMsg_t::modeTUNNEL("TUNNEL");

const std::string jphoenixMsg_t::id("$>JPHOENIX");
const std::string jphoenixMsg_t::modeOff("OFF");
const std::string jphoenixMsg_t::modeBaseLink("BASELINK");
const std::string jphoenixMsg_t::modeSmartLink("SMARTLINK");

const std::string jprnMsg_t::id("$>JPRN");
const std::string jprnMsg_t::tokenEXCLUDE("EXCLUDE");
const std::string jprnMsg_t::constelGPS("GPS");
const std::string jprnMsg_t::constelGLO("GLO");

const std::string jqueryMsg_t::id("$JQUERY");
const std::string jqueryMsg_t::cmdGUIDE("GUIDE");
const std::string jqueryMsg_t::cmdRTKPROG("RTKPROG");
const std::string jqueryMsg_t::cmdRTKSTAT("RTKSTAT");

const std::string jraimMsg_t::id("$>JRAIM");

const std::string jsignalMsg_t::id("$>JSIGNAL");
const std::string jsignalMsg_t::filterInclude("INCLUDE");
const std::string jsignalMsg_t::filterExclude("EXCLUDE");
const std::string jsignalMsg_t::signalL1CA("L1CA");
const std::string jsignalMsg_t::signalL1P("L1P");
const std::string jsignalMsg_t::signalL2C("L2C");
const std::string jsignalMsg_t::signalL2P("L2P");
const std::string jsignalMsg_t::signalL5("L5");
const std::string jsignalMsg_t::signalQZSL1CA("QZSL1CA");
const std::string jsignalMsg_t::signalQZSL2C("QZSL2C");
const std::string jsignalMsg_t::signalG1("G1");
const std::string jsignalMsg_t::signalG2("G2");
const std::string jsignalMsg_t::signalB1("B1");
const std::string jsignalMsg_t::signalB2("B2");
const std::string jsignalMsg_t::signalB3("B3");
const std::string jsignalMsg_t::signalE1BC("E1BC");
const std::string jsignalMsg_t::signalE5A("E5A");
const std::string jsignalMsg_t::signalE5B("E5B");

const std::string jsmoothMsg_t::id("$>JSMOOTH");
const std::string jsmoothMsg_t::constantDEFAULT("DEFAULT900");
const std::string jsmoothMsg_t::constantLONG("LONG900");
const std::string jsmoothMsg_t::constantSHORT("SHORT300");

const std::string jsysverMsg_t::id("$>JSYSVER");
const std::string jtMsg_t::id("$>JT");

const std::string jtauMsg_t::id("$>JTAU");
const std::string jtauMsg_t::cmdCOG("COG");
const std::string jtauMsg_t::cmdSPEED("SPEED");

const std::string jversionMsg_t::id("$>JVERSION");
const std::string jwaasprnMsg_t::id("$>JWAASPRN");
const std::string rd1Msg_t::id("$RD1");

jgeoMsg_t::jgeoMsg_t(const vorn::nmeaFormat_t& format)
    : commandMsg_t(typeJgeo, format)
{
    for (unsigned i = 1; i < fieldCount(); ++i) {
        std::string_view key, value;
        if (!splitItem(fieldView(*field(i)), '=', key, value))
            continue;
        double number = 0.0;
        if (equalsUpper(key, prefixPRN)) {
            if (decodeUnsigned(value, m_prn))
                m_valid |= validPrn;
            continue;
        }
        const struct { const std::string& key; std::uint32_t bit; double* out; bool radians; } reals[] = {
            {prefixSENT, validSent, &m_freqRequested, false},
            {prefixUSED, validUsed, &m_freqUsed, false},
            {prefixLON, validLon, &m_longitude, true},
            {prefixEL, validEl, &m_elevation, true},
            {prefixAZ, validAz, &m_azimuth, true},
        };
        for (const auto& r : reals) {
            if (equalsUpper(key, r.key) && decodeReal(value, number)) {
                *r.out = r.radians ? degreesToRadians(number) : number;
                m_valid |= r.bit;
            }
        }
    }
}

std::set<unsigned> jprnMsg_t::decodePrns(unsigned& index) const
{
    std::set<unsigned> prns;
    while (index < fieldCount()) {
        const vorn::nmeaField_t& f = *field(index);
        if (f == tokenNONE) {
            ++index;
            break;
        }
        unsigned prn = 0;
        if (!f.decode(prn, 10))
            break;
        prns.insert(prn);
        ++index;
    }
    return prns;
}

std::map<jprnMsg_t::constel_t, std::set<unsigned>> jprnMsg_t::decodeExcluded() const
{
    std::map<constel_t, std::set<unsigned>> result;
    if (fieldCount() < 2 || *field(1) != tokenEXCLUDE)
        return result;
    unsigned index = 2;
    while (index < fieldCount()) {
        const vorn::nmeaField_t& f = *field(index++);
        if (f == constelGPS)
            result[constelGps] = decodePrns(index);
        else if (f == constelGLO)
            result[constelGlonass] = decodePrns(index);
    }
    return result;
}

bool jsignalMsg_t::decodeSignals(std::vector<std::string>& out) const
{
    out = getFields(2);
    return !out.empty();
}

std::vector<unsigned> jwaasprnMsg_t::decodePrns() const
{
    std::vector<unsigned> prns;
    for (unsigned i = 1; i < fieldCount(); ++i) {
        unsigned prn = 0;
        if (field(i)->decode(prn, 10))
            prns.push_back(prn);
    }
    return prns;
}

rd1Msg_t::bers_t::bers_t(std::string_view text)
{
    std::string_view first, second;
    if (!splitItem(text, '-', first, second))
        return;
    if (decodeUnsigned(first, m_ber1))
        m_flags |= 1;
    if (decodeUnsigned(second, m_ber2))
        m_flags |= 2;
}

rd1Msg_t::bers_t rd1Msg_t::decodeBers() const
{
    const vorn::nmeaField_t* f = field(5);
    return f ? bers_t(fieldView(*f)) : bers_t();
}

rd1Msg_t::navcon_t rd1Msg_t::decodeNavcon() const
{
    unsigned value = 0;
    return fieldHex(12, value) ? navcon_t(value) : navcon_t();
}

} // namespace hemisphere
