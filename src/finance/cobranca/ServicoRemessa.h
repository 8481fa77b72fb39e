#pragma once
#include "core/Sessao.h"

#include <QDateTime>
#include <QString>

namespace qelt::finance::cobranca {

class TdtmCBR;

// The remittance of boleto receivables: picking them for a remittance, writing its CNAB
// file with the snapshot of what went in, cancelling it and marking it processed. Each
// operation is one unit of work on the session's connection.
class TServicoRemessa {
public:
    TServicoRemessa(core::TSessao sessao, TdtmCBR& dtm) : sessao_(std::move(sessao)), dtm_(dtm) {}

    // The list of the company's remittances not cancelled, newest first.
    static QString SqlLista();
    // The receivables picked for a remittance (its GUID), with the payer.
    static QString SqlTitulosRemessa();
    // The snapshot rows of one remittance.
    static QString SqlSnapshot();
    // One remittance row for the record dialog.
    static QString SqlRegistro();

    // Links to the GUID the company's open boleto receivables that are free and unsent (or
    // marked to be sent again); returns how many were linked.
    int IncluirTitulos(const QString& uuid);
    // Releases one receivable from the remittance it was picked for.
    void ExcluirTitulo(int codigo);
    // Releases every receivable of the GUID, marking them to be sent again; refused once the
    // remittance's file is generated, for its titles are at the bank.
    int LimparTitulos(const QString& uuid);
    // The file of the remittance with that identifier, empty while none was generated.
    QString ArquivoGerado(const QString& uuid) const;

    // Writes the file of a remittance and returns its path; the snapshot, the remittance's
    // columns and the receivables are written with it or not at all, and no file is left
    // behind by a failure.
    QString GerarRemessa(qint64 idRemessa);
    // Releases its receivables and sets it cancelled.
    void Cancelar(qint64 idRemessa);
    // Marks it processed by the bank: from then on it is frozen.
    void MarcarProcessada(qint64 idRemessa);

    // "Instrucao" of a title: trimmed, cut to 2 and filled with "0" on the right.
    static QString CodigoInstrucao(const QString& texto);

private:
    void gravaSnapshot(qint64 idRemessa, const QString& uuid);
    QString escreveArquivo(qint64 idRemessa, int banco, const QDateTime& data, const QString& carteira,
                           const QString& local, const QString& mensagem, const QString& instrucao1,
                           const QString& instrucao2, QByteArray& conteudo);

    core::TSessao sessao_;
    TdtmCBR& dtm_;
};

} // namespace qelt::finance::cobranca
