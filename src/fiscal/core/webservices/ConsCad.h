/*
 * Declares a register query, its answer and the list of records that the answer owns; XmlRetorno
 * has to hold the reply before LerXML is called, since that is the text it parses.
 */
#pragma once
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace qelt::fiscal {

// The taxpayer-register request, by IE, else CNPJ, else CPF.
class TConsCad {
public:
    QString UF;
    QString IE;
    QString CNPJ;
    QString CPF;
    QString Versao;

    QString GerarXML() const;
};

struct TInfCadCollectionItem {
    QString IE;
    QString CNPJ;
    QString CPF;
    QString UF;
    int cSit = 0;
    int indCredNFe = 0;
    int indCredCTe = 0;
    QString xNome;
    QString xFant;
    QString xRegApur;
    // Held as a number, so leading zeros are lost: 0111301 is kept as 111301.
    int CNAE = 0;
    QDateTime dIniAtiv;
    QDateTime dUltSit;
    QDateTime dBaixa;
    QString IEUnica;
    QString IEAtual;
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString Cep;
};

// Owning list of the registration records, in answer order.
class TInfCadCollection {
public:
    TInfCadCollectionItem& New() { return *itens_.emplace_back(std::make_unique<TInfCadCollectionItem>()); }
    // The checked at() throws std::out_of_range for a bad index; a negative one turns into a huge
    // size_t and throws too.
    TInfCadCollectionItem& Items(int i) const { return *itens_.at(static_cast<size_t>(i)); }
    int Count() const { return static_cast<int>(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    // Each record is allocated on its own, so a reference from New stays valid while the list
    // grows, until Clear or the list's destruction.
    std::vector<std::unique_ptr<TInfCadCollectionItem>> itens_;
};

// The taxpayer-register answer with its records.
class TRetConsCad {
public:
    QString versao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QString UF;
    QString IE;
    QString CNPJ;
    QString CPF;
    QDateTime dhCons;
    int cUF = 0;
    TInfCadCollection InfCad;
    QString XmlRetorno;

    bool LerXML();
};

} // namespace qelt::fiscal
