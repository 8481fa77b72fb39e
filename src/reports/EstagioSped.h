#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <memory>
#include <vector>

// The period's fiscal movement of a company copied into the SPED staging tables for one
// run (SPED.CODIGO), from which both SPED files are filled. Joins the caller's transaction.
namespace qelt::reports {

// What the two files stage differently.
struct TOpcoesEstagio {
    // Products and units of output items (NF-e and NFC-e sold) go to 0200/0190 too:
    // true for EFD Contribuições, whose documents list their items; the EFD ICMS/IPI
    // file writes items of entries only.
    bool ItensDeSaida = false;
    // C190 totals: the EFD ICMS/IPI file's.
    bool Totais = true;
    bool Inventario = false;
};

class TEstagioSped {
public:
    TEstagioSped(const core::TSessao& sessao, int codSped, QDate inicio, QDate fim, TOpcoesEstagio opcoes);

    // Every document, then the totals and, on request, the inventory. Participants, units
    // and products are staged as the rows name them, so each one named is listed.
    void Executa();

    // Refuses the period when a note's CFOP is missing from the register or has no kind:
    // the selection by kind would leave it out in silence.
    void ConfereCfopsNFe();
    void EntradaCompra();
    void EntradaNFe();
    void SaidaNFCe();
    void SaidaNFe();
    void Totais();
    void Inventario();

    // What the run tells the user: the inventory's date, or why the H block has no items.
    QStringList Avisos;

    // A staged row's columns in the order given: no map built and searched per row.
    struct TCampo {
        TCampo() = default;
        TCampo(const char* nome, QVariant valor) : Nome(nome), Valor(std::move(valor)) {}
        QLatin1StringView Nome;
        QVariant Valor;
    };
    using TCampos = QVarLengthArray<TCampo, 48>;

private:
    int proximo(const QString& tabela);
    int insere(const QString& tabela, TCampos valores);
    // The staged keys of a participant code, a unit and a product, staged on first use.
    QVariant participante(int codPessoa, int prefixo);
    QVariant participanteNFe(const QVariantMap& nota);
    QVariant unidade(const QString& codigo);
    QVariant produto(int codProduto, bool registra);
    int documento(TCampos valores);
    void item(int c100, TCampos valores, const QString& unid, bool registra);
    // Under the Simples an entry's PIS/COFINS is no credit: a credit code becomes 70, no values.
    void semCreditoSimples(TCampos& v) const;

    const core::TSessao& sessao_;
    int sped_;
    QDate inicio_, fim_;
    TOpcoesEstagio opcoes_;
    struct TBlocoChaves {
        int Proxima = 0, Fim = 0, Bloco = 0;
    };
    QHash<QString, TBlocoChaves> chaves_;
    // one prepared INSERT per table and column list, bound again for every row by
    // position; found by a hash of the names so that no statement text is built per row
    struct TInsercao {
        QString Tabela;
        std::vector<QLatin1StringView> Colunas;
        std::vector<QVariant> Ligados; // what each position has bound
        std::shared_ptr<QSqlQuery> Comando;
    };
    QHash<size_t, TInsercao> insercoes_;
    QHash<int, QVariant> participantes_;
    QHash<QString, QVariant> unidades_;
    QHash<int, QVariant> produtos_;
    bool industrial_ = false; // an IPI taxpayer: its entries may recover IPI
    bool simples_ = false;    // under the Simples Nacional: no PIS/COFINS credit on entries
};

// The PIS/COFINS situation of an entry item from the item's own PIS code (01-06 "50",
// 07 "71", 08 "74", 09 "72", 49 "99"); empty for any other code.
QString CstEntrada(const QString& cstPis);

// The IPI situation of an entry item from the code its note gives: entry codes (00-05, 49)
// stay, an issuer's exit code (50-55) becomes its entry twin (00-05), 99 and any other 49;
// "with credit recovery" (00) only for an IPI taxpayer. Empty stays empty.
QString CstIpiEntrada(const QString& cstIpi, bool industrial);

// True for the Simples Nacional regimes of the company's CRT (1, 2 and the MEI's 4).
bool RegimeSimples(const QString& crt);

// The day of the inventory a run for the period declares: the period's last day when it
// is 31 December, else 31 December of the year before.
QDate DataInventarioSped(QDate inicio, QDate fim);

} // namespace qelt::reports
