#pragma once
#include "core/Sessao.h"
#include "purchases/Registro.h"

#include <QHash>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace qelt::fiscal::nfe {
class NotaFiscal;
class TNotasFiscais;
struct TDetCollectionItem;
} // namespace qelt::fiscal::nfe

namespace qelt::purchases {

// Each accented letter of "àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ" as the capital of
// "AAEOUAOAEIOUÇUAAEOUAOAEIOUÇU" at the same place; every other character as it is.
QString TrocaAcentos(const QString& texto);
// The bare names of the folder's files matching "*.*xml" (not its sub-folders).
QStringList ArquivosXml(const QString& pasta);
// A supplier's file as the batch reads it: decoded by its declaration, as the single import
// does, checked against the schema of its notes' version (named `nome`) and loaded into
// `notas`. Returns its text; raises when it holds no note.
QString LerArquivoLote(const QByteArray& bytes, const QString& nome, fiscal::nfe::TNotasFiscais& notas);

// The frame of the batch imports: every listed file of a folder read with the NF-e reader
// and written by the importer, each file one unit of work inside its block (a failed file
// leaves nothing and gives one error line "name|message"), and the product lookup and
// registration they share.
class TImportaLote {
public:
    explicit TImportaLote(core::TSessao sessao);
    virtual ~TImportaLote() = default;

    // `antes` is told the index of each file before it is read. The files are written a block
    // of them per transaction; after each block passo(feitos, total) is told how far the run is,
    // and false from it stops the run there: the blocks done stay, the other files untouched.
    static constexpr int kBloco = 500;
    QStringList Processa(const QString& pasta, const QStringList& nomes,
                         const std::function<void(int)>& antes = {},
                         const std::function<bool(int feitos, int total)>& passo = {}, int bloco = kBloco);
    // The files written by the last run (passed-over ones are not counted).
    int Importados() const { return importados_; }

protected:
    // The model the importer takes; a file of another model is passed over silently.
    virtual int Modelo() const = 0;
    // Writes one note inside the file's unit; false when it was passed over.
    virtual bool Grava(const fiscal::nfe::NotaFiscal& nota) = 0;
    // The tables a run writes, besides the products and people it registers: their indexes'
    // statistics are recomputed once the run has written, the shop's other tables left alone.
    virtual QStringList TabelasDasNotas() const = 0;

    // The product of an item by its description key (and its bar code when it has one),
    // registered with the company's tax defaults when missing.
    int Produto(const fiscal::nfe::TDetCollectionItem& det);
    static QString Documento(const QString& formatado);
    // The person of a formatted document; registered by `registra` when none has it.
    int Pessoa(const QString& documento, const std::function<int()>& registra);
    // Origin code followed by the ICMS situation code ("000").
    static QString CstIcms(const fiscal::nfe::TDetCollectionItem& det);
    static QString Cep(int cep) { return QStringLiteral("%1").arg(cep, 8, 10, QLatin1Char('0')); }
    // Inserts the rows under consecutive keys from the table's largest plus one, with one
    // statement prepared for them all; a key taken meanwhile draws the next ones again.
    void InsereLinhas(const QString& tabela, const QString& chave, const QList<QVariantMap>& linhas);

    core::TSessao sessao_;
    TRegistro empresa_;
    QString xmlArquivo_; // the file's whole text as read

private:
    int produtoNoBanco(const fiscal::nfe::TDetCollectionItem& det, const QString& descricao,
                       const QString& ean);
    int importados_ = 0;
    // Products found or registered in this run by their lookup key; dropped with a failed
    // file, whose registrations went with it.
    QHash<QString, int> produtos_;
};

// "Importar Compra em Lote": supplier NF-e files as finished purchases that move no stock,
// create no payables and change no prices; a key already stored is passed over.
class TImportaCompraLote : public TImportaLote {
public:
    using TImportaLote::TImportaLote;

protected:
    int Modelo() const override { return 55; }
    bool Grava(const fiscal::nfe::NotaFiscal& nota) override;
    QStringList TabelasDasNotas() const override {
        return {QStringLiteral("COMPRA"), QStringLiteral("COMPRA_ITENS")};
    }
};

// The shop's own issued notes (NFC-e or NF-e) into the fiscal document tables: only notes of
// the logged company with an authorisation protocol; a stored key is rewritten.
class TImportaEmitidasLote : public TImportaLote {
public:
    TImportaEmitidasLote(core::TSessao sessao, int modelo)
        : TImportaLote(std::move(sessao)), modelo_(modelo) {}

protected:
    int Modelo() const override { return modelo_; }
    bool Grava(const fiscal::nfe::NotaFiscal& nota) override;
    QStringList TabelasDasNotas() const override {
        return modelo_ == 65 ? QStringList{QStringLiteral("NFCE_MASTER"), QStringLiteral("NFCE_DETALHE")}
                             : QStringList{QStringLiteral("NFE_MASTER"), QStringLiteral("NFE_DETALHE")};
    }

private:
    int cliente(const fiscal::nfe::NotaFiscal& nota);
    int modelo_;
};

} // namespace qelt::purchases
