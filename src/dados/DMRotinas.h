#pragma once
#include "core/instalacao/Instalacao.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

namespace qelt::data {
class TConnection;
}

namespace qelt::core {

// The result of a CNPJ lookup, filled in place; callers clear it before each lookup.
struct TPessoa {
    QString razao, fantasia, logradouro, numero, bairro, municipio, uf, cep, email, complemento, telefone,
        cnae;
    void Clear() { *this = TPessoa{}; }
};

// One address of a postal-code lookup; IBGE_Municipio is 0 when the city is not known.
struct TEnderecoCEP {
    QString CEP, Tipo_Logradouro, Logradouro, Bairro, Complemento, Municipio, UF;
    int IBGE_Municipio = 0;
};

// The routines of the registers shared by several screens: the CNPJ lookup of the first
// public service, and the postal-code lookup. The main block creates it once, after the
// shared data module.
class TDMRotinas : public QObject {
    Q_OBJECT
public:
    explicit TDMRotinas(const TInstalacao& instalacao, QObject* parent = nullptr);
    ~TDMRotinas() override;

    TPessoa Pessoa;
    QString UrlCNPJ;  // base address of the CNPJ service
    QString UrlCEP;   // base address of the postal-code service
    QString ChaveCEP; // its access key; empty: none sent
    int TimeOutMs = 30000;

    // Fills Pessoa from the CNPJ service (ACnpj: the 14 digits). Never raises: a CNPJ the
    // service does not know and every failure end in an error box.
    void BuscaCNPJ(const QString& ACnpj);

    // The addresses of a postal code; raises with the failure's message. The city's IBGE
    // code comes from table CIDADE of the connection, when one is given.
    std::vector<TEnderecoCEP> BuscaCEP(const QString& cep, data::TConnection* conexao = nullptr);

    // The first address of a postal code for a screen to fill in: a failure and a code the
    // service does not know end in a message box and no address.
    std::optional<TEnderecoCEP> PrimeiroEnderecoCEP(const QString& cep, data::TConnection* conexao = nullptr);
};

// The global instance the screens reach.
extern TDMRotinas* DMRotinas;

// The IBGE code of a city by its exact name and state; 0 when there is none.
int BuscaCodigoIbge(data::TConnection& conexao, const QString& cidade, const QString& uf);

// The second CNPJ service, asked by the company register for the state registration.
class TEstabelecimento {
public:
    explicit TEstabelecimento(QString urlBase);
    ~TEstabelecimento();
    TEstabelecimento(const TEstabelecimento&) = delete;
    TEstabelecimento& operator=(const TEstabelecimento&) = delete;

    // This object when the service answered with status 200, null otherwise; raises on
    // an answer that lacks its objects or holds a value that cannot be converted.
    TEstabelecimento* GetDadosEstabelecimento(const QString& ACnpj);

    QString Razao_Social, Nome_Fantasia;
    int Natureza_Juridica = 0;
    QDate Inicio_Atividade;
    QString Logradouro;
    int Numero = 0;
    QString Complemento, Bairro, CEP;
    int Atividade_Principal = 0;
    QString Inscricao_Estadual;
    QString CNPJ; // never filled
    int TimeOutMs = 30000;

private:
    QString urlBase_;
};

} // namespace qelt::core
