#pragma once
#include "platform/data/ComandosPreparados.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace qelt::core {

// A row being built: each column is written once, by the first rule that reaches it.
struct TLinhaImportacao {
    QStringList Colunas;
    QVariantList Valores;

    bool Tem(const QString& coluna) const { return escritas_.contains(coluna.toUpper()); }
    void Escreve(const QString& coluna, const QVariant& valor) {
        const QString c = coluna.toUpper();
        const qsizetype antes = escritas_.size();
        escritas_.insert(c);
        if (escritas_.size() == antes) return;
        Colunas << c;
        Valores << valor;
    }
    // Room for `n` columns (a file's rows write about as many as the row before).
    void Reserva(qsizetype n) {
        Colunas.reserve(n);
        Valores.reserve(n);
        escritas_.reserve(n);
    }
    // What the product rules remember of the row.
    QString Barra, Csosn, Ncm, Descricao, Municipio;
    std::optional<double> Custo, Venda, Quantidade;
    QDate Hoje; // the shop's day of the import, for the dates of registration

private:
    QSet<QString> escritas_;
};

// A cell that cannot become its column's value: the row is reported and skipped.
struct EValorImportacao {
    QString Mensagem;
};

enum class TTipoImportacao { Produtos, Pessoas, Receber };

// The company's two ICMS rates (the "102" tax defaults).
struct TAliquotasEmpresa {
    double Icms = 0;
    double IcmsExterno = 0;
};

// What differs between the three imports: the table and its texts, numbering, the column
// rules and the defaults. The shared procedure (TImportacaoPlanilha) runs them; each table's
// owner gives its own (registers/produtos, registers/pessoas, finance).
struct TRegrasImportacao {
    TTipoImportacao Tipo;
    QString Tabela;
    QString ColunaEmpresa; // the company column of new rows
    QString Pergunta;      // asked when the table has rows
    QString Rotulo;        // progress label, with %1 count and %2 percentage
    QString Conclusao;
    bool CodigoDaPlanilhaAoApagar = false; // products: "Sim" or an empty table take CODIGO from the sheet

    // The column a header writes to (empty: the header is ignored by the rules).
    std::function<QString(const QString& cabecalho, bool codigoGerado)> Destino;
    // Applies the rule of one cell (header already upper-cased and trimmed).
    std::function<void(TLinhaImportacao&, const QString& cabecalho, const QString& valor)> Coluna;
    // Fixed columns first, then defaults, given the row's code (0: from the sheet).
    std::function<void(TLinhaImportacao&, int codigo, int empresa)> Fixas;
    std::function<void(TLinhaImportacao&, int empresa)> Padroes;
    // The table owner's writes: the company's rows "Sim" deletes, counted first, and one new row.
    std::function<int(data::TConnection&, int empresa)> ContaApagar;
    std::function<void(data::TConnection&, int empresa)> Apaga;
    std::function<void(data::TComandosPreparados&, const QStringList& colunas, const QVariantList& valores)>
        Insere;
    // A row the table holds already, which the user may have updated in place instead of
    // inserted (asked once, %1 the row's bar code); without Existe every row is new.
    std::function<bool(data::TComandosPreparados&, const TLinhaImportacao&, int empresa)> Existe;
    std::function<void(data::TComandosPreparados&, const TLinhaImportacao&, int empresa)> Atualiza;
    QString PerguntaAtualizar;
    QString FalhaAtualizar; // leads the database's message when an update fails
};

// The code of a city by its name (0: none), which the people rules look up.
using TCodigoCidade = std::function<int(const QString& municipio)>;
using TFabricaRegrasImportacao =
    std::function<TRegrasImportacao(const TAliquotasEmpresa& aliquotas, const TCodigoCidade& codigoCidade)>;

// Each table's owner gives the rules of its import at start-up (empty removes them).
void RegistraRegrasImportacao(TTipoImportacao tipo, TFabricaRegrasImportacao fabrica);
// The rules given for a kind; raises when its owner gave none.
TRegrasImportacao RegrasImportacao(TTipoImportacao tipo, const TAliquotasEmpresa& aliquotas,
                                   TCodigoCidade codigoCidade);

// Cell readers shared by the rules.
std::optional<double> NumeroBrasil(const QString& texto); // "1.234,56", "10,5" or "10.5"
std::optional<QDate> DataBrasil(const QString& texto);    // "dd/mm/yyyy", with or without a time
QString SemAcentosImportacao(const QString& texto);       // the people import's accent table
QString MaiusculasImportacao(const QString& texto);       // a to z only
// MARGEM of a cost and a sale price: two decimals, 0 without a cost.
double MargemImportacao(double custo, double venda);
// The CNPJ cell as stored: a CPF below 12 digits, else a CNPJ; and its kind.
QPair<QString, QString> DocumentoImportacao(const QString& texto);

} // namespace qelt::core
