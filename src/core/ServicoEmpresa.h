#pragma once
#include "core/Sessao.h"
#include "core/instalacao/Instalacao.h"
#include "platform/data/DataSet.h"
#include "platform/data/Query.h"

#include <optional>

namespace qelt::pix {
class TVizePixCD;
}

namespace qelt::core {

// The rules of the company register: what a company row needs before it is saved, the
// saving itself, the defaults of a new company and its tax rules.
class TServicoEmpresa {
public:
    explicit TServicoEmpresa(TSessao sessao) : sessao_(std::move(sessao)) {}

    // The first required column left empty, in the screen's order; a wrong CPF, CNPJ or
    // state registration raises its message.
    static std::optional<TCampoFaltando> Conferir(const data::TDataSet& empresa);
    // The reseller's CNPJ a company row without one takes: the settings' CNPJ when it is
    // a known reseller, else the installation's default (empty: none).
    static QString Representante(const QString& cnpjConfig, const TInstalacao& instalacao);
    // Posts the company row and, when it is being edited, its default tax row, in one
    // transaction.
    // Refuses a CNPJ (or CPF) another company already has, compared by its digits.
    void Gravar(data::TDataSet& empresa, data::TDataSet* impostoPadrao);
    // The message naming the company that has this document already; empty: none has.
    QString DocumentoEmUso(const QString& documento, int empresa);

    // The values of a new company row (after the data module's own).
    static void PreencheNovaEmpresa(data::TDataSet& empresa);
    // A written CNAE has seven characters.
    static void ConfereCNAE(const QVariant& valor);

    // The company's initial NF-e number was used: the next ones follow the notes.
    static void NumeroInicialUsado(data::TConnection& c, const QVariant& empresa);
    // The last distribution NSU the company processed moves to `nsu` when that is further on;
    // it never moves back. In the caller's transaction.
    static void AvancaUltimoNSU(data::TConnection& c, int empresa, const QString& nsu);

    // How many companies the database has, and whether one with this code is there.
    int Quantidade() const;
    bool Existe(int empresa) const;
    // The register's datasets on the session's connection: the company by :cod, the
    // cities and countries its lookups offer, and its default tax rows by :EMPRESA.
    void PreparaCadastro(data::TQuery& empresa, data::TQuery& cidades, data::TQuery& paises,
                         data::TQuery& impostoPadrao) const;
    // The session's company row as the printed templates bind it ("frxDBEmpresa"), its state
    // beside it, opened on the session's connection.
    void AbreEmpresa(data::TQuery& empresa) const;

    // Tax rules: the four default tax types of a company, written once in one transaction
    // when it has none. True when they were written.
    bool CriaImpostosPadrao(int empresa);
    // A typed tax code is acceptable when empty or of its length.
    static bool CodigoAceito(const QString& codigo, int tamanho) {
        return codigo.isEmpty() || codigo.size() == tamanho;
    }
    static QString ListaCST();
    static QString ListaCSOSN();
    static QString ListaIPI();

private:
    TSessao sessao_;
};

// The accent table of the PIX recipient's name and city.
QString TrocaAcentosPix(const QString& texto);
// The PIX component's recipient from the session company's row (trade name, CEP, city and
// state, cut to what the static QR code carries); empty fields without a row.
void ConfiguraPixDaEmpresa(const TSessao& sessao, pix::TVizePixCD& pix);

} // namespace qelt::core
