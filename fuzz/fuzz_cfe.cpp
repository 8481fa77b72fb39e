// CF-e as a SAT device returns it: the device's answer line, the sale and cancellation XML
// and the CF-e INI, each read into its model and written back.
#include "FuzzComum.h"
#include "fiscal/sat/VizeSATClass.h"
#include "fiscal/sat/cfe/CFe.h"
#include "fiscal/sat/cfe/CFeCanc.h"
#include "fiscal/sat/cfe/CFeIniW.h"
#include "platform/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    using namespace qelt::fiscal;
    const QByteArray bytes = qelt::fuzz::Bytes(dados, tamanho);
    try {
        sat::TVizeSATResposta r;
        r.SetRetornoStr(QString::fromUtf8(bytes));
    } catch (const qelt::Exception&) {
    }
    try {
        cfe::TCFe c;
        c.SetXMLString(bytes);
        c.GerarXML();
    } catch (const qelt::Exception&) {
    }
    try {
        cfe::canc::TCFeCanc c;
        c.SetXMLString(bytes);
        c.GerarXML();
    } catch (const qelt::Exception&) {
    }
    // an INI text of one line is a file name: only texts of several lines are read as INI
    if (bytes.contains('\n')) {
        try {
            cfe::TCFe c;
            if (c.LoadFromIni(QString::fromUtf8(bytes))) cfe::GerarCFeIni(c);
        } catch (const qelt::Exception&) {
        }
    }
    return 0;
}
