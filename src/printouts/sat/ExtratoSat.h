#pragma once
#include "fiscal/sat/VizeSAT.h"
#include "platform/posprinter/VizePosPrinter.h"

#include <QString>

namespace qelt::printouts::sat {

// What an extract prints besides the coupon.
struct TOpcoesExtratoSat {
    QString Sistema;
    QString Site;
    QString Email;
    QString Logo;
    QString MsgAppQRCode =
        QStringLiteral("Consulte o QR Code pelo aplicativo  \"De olho na nota\", disponível na "
                       "AppStore (Apple) e PlayStore (Android)");
    bool ImprimeDescAcrescItem = false;
    bool ImprimeCodigoEan = true;
    double MargemDireita = 0.51, MargemEsquerda = 0.6, MargemInferior = 0.8, MargemSuperior = 0.8;
};

// The content of the extract's QR code: key | issue yyyyMMddHHmmss | total | buyer's
// document | assinaturaQRCODE.
QString QRCodeExtratoSat(const fiscal::cfe::TCFe& cfe);
QString QRCodeExtratoCancelamentoSat(const fiscal::cfe::canc::TCFeCanc& canc);
// The 44-digit key in groups of four.
QString ChaveEmGruposSat(const QString& chave);

// The extract as the receipt printer's tag text, in a given number of columns.
QString TextoExtratoSat(const fiscal::cfe::TCFe& cfe, const TOpcoesExtratoSat& o, int colunas, bool resumido);
QString TextoExtratoCancelamentoSat(const fiscal::cfe::TCFe& cfe, const fiscal::cfe::canc::TCFeCanc& canc,
                                    const TOpcoesExtratoSat& o, int colunas);

// The extract on the receipt printer.
class TVizeSATExtratoESCPOS : public fiscal::sat::TVizeSATExtratoClass {
public:
    posprinter::TVizePosPrinter* PosPrinter = nullptr;
    TOpcoesExtratoSat Opcoes;
    void ImprimirExtrato(fiscal::cfe::TCFe* ACFe = nullptr) override;
    void ImprimirExtratoResumido(fiscal::cfe::TCFe* ACFe = nullptr) override;
    void ImprimirExtratoCancelamento(fiscal::cfe::TCFe* ACFe = nullptr,
                                     fiscal::cfe::canc::TCFeCanc* ACFeCanc = nullptr) override;

private:
    posprinter::TVizePosPrinter& impressora() const;
};

// The extract on A4 paper: the same layout drawn as a PDF (one per key, in PastaPDF) and then
// on the printer named by Impressora when this computer has one by that name.
class TVizeSATExtratoA4 : public fiscal::sat::TVizeSATExtratoClass {
public:
    QString Impressora;
    // Printing to this file instead of the device (print to file); empty: the device.
    QString ArquivoImpressao;
    QString PastaPDF;
    TOpcoesExtratoSat Opcoes = [] {
        TOpcoesExtratoSat o;
        o.MargemDireita = 2;
        o.MargemEsquerda = 2;
        o.MargemInferior = 4;
        o.MargemSuperior = 2;
        return o;
    }();
    // The file the last extract went to.
    QString UltimoPDF;
    void ImprimirExtrato(fiscal::cfe::TCFe* ACFe = nullptr) override;
    void ImprimirExtratoResumido(fiscal::cfe::TCFe* ACFe = nullptr) override;
    void ImprimirExtratoCancelamento(fiscal::cfe::TCFe* ACFe = nullptr,
                                     fiscal::cfe::canc::TCFeCanc* ACFeCanc = nullptr) override;

private:
    void gerar(const QString& texto, const QString& nome);
};

} // namespace qelt::printouts::sat
