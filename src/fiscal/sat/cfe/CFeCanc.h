#pragma once
#include "fiscal/core/certificados/Signature.h"
#include "fiscal/sat/cfe/CFeTexto.h"
#include "fiscal/sat/cfe/Currency.h"
#include "fiscal/sat/cfe/Lista.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The cancellation CF-e (CFeCanc), which cancels the last sale of a SAT device. Its groups
// share their names with those of the CF-e but are smaller classes of their own.
namespace qelt::fiscal::cfe::canc {

struct TInfCFe {
    double versao = 0;
    QString ID;
    QString chCanc; // "CFe" and the key of the coupon being cancelled
    QDateTime dhEmi;
    QDate dEmi() const { return ParteData(dhEmi); }
    QTime hEmi() const { return ParteHora(dhEmi); }
    void SetdEmi(const QDate& data) { dhEmi = ComData(dhEmi, data); }
    void SethEmi(const QTime& hora) { dhEmi = ComHora(dhEmi, hora); }
    bool operator==(const TInfCFe&) const = default;
};

struct Tide {
    int cUF = 0;
    int cNF = 0;
    int modelo = 0;
    int nserieSAT = 0;
    int nCFe = 0;
    QDateTime dhEmi;
    int cDV = 0;
    QString CNPJ;
    QString signAC;
    QString assinaturaQRCODE;
    int numeroCaixa = 0;
    QDate dEmi() const { return ParteData(dhEmi); }
    QTime hEmi() const { return ParteHora(dhEmi); }
    void SetdEmi(const QDate& data) { dhEmi = ComData(dhEmi, data); }
    void SethEmi(const QTime& hora) { dhEmi = ComHora(dhEmi, hora); }
    bool operator==(const Tide&) const = default;
};

struct TenderEmit {
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    QString xMun;
    int CEP = 0;
    bool operator==(const TenderEmit&) const = default;
};

struct TEmit {
    QString CNPJ;
    QString xNome;
    QString xFant;
    TenderEmit EnderEmit;
    QString IE;
    QString IM;
    bool operator==(const TEmit&) const = default;
};

struct TDest {
    QString CNPJCPF;
    bool operator==(const TDest&) const = default;
};

struct TTotal {
    Currency vCFe;
    bool operator==(const TTotal&) const = default;
};

struct TobsFiscoCollectionItem {
    QString xCampo;
    QString xTexto;
    bool operator==(const TobsFiscoCollectionItem&) const = default;
};
using TobsFiscoCollection = TListaCFe<TobsFiscoCollectionItem>;

struct TInfAdic {
    TobsFiscoCollection obsFisco;
    bool operator==(const TInfAdic&) const = default;
};

class TCFeCanc {
public:
    TCFeCanc();
    TCFeCanc(const TCFeCanc&) = delete;
    TCFeCanc& operator=(const TCFeCanc&) = delete;

    TInfCFe infCFe;
    Tide ide;
    TEmit Emit;
    TDest Dest;
    TTotal Total;
    TInfAdic InfAdic;
    TSignature signature;
    QString NomeArquivo;
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool IdentarXML = false;
    int TamanhoIdentacao = 3;

    const QByteArray& XMLOriginal() const { return xmlOriginal_; }

    void Clear();
    void ClearSessao();

    // The cancellation data for the device (true) or the complete cancellation CF-e.
    QByteArray GerarXML(bool ApenasTagsAplicacao = false);
    QByteArray GetAsXMLString();
    QByteArray AsXMLString() { return GetAsXMLString(); }
    // Clears the model and reads the document; XMLOriginal changes only on success.
    void SetXMLString(const QByteArray& AValue);

    bool LoadFromFile(const QString& AFileName);
    bool SaveToFile(const QString& AFileName);

private:
    QByteArray xmlOriginal_;
};

using TLoteCFeCancCollection = TListaCFe<TCFeCanc>;

} // namespace qelt::fiscal::cfe::canc
