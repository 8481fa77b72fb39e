#pragma once
#include "core/Sessao.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace qelt::finance::cobranca {

class TdtmCBR;

struct TResultadoImportacao {
    int Arquivos = 0;           // files stored
    bool Interrompida = false;  // the user declined a file imported before
    QStringList LinhasNaoLidas; // "arquivo: linha n: registro tipo ..." the layouts did not read
    // the liquidations the files brought: settled now, and those left as they were and why
    int Liquidados = 0, NaoLocalizados = 0, JaLiquidados = 0;
};

// What the user reads after an import: how many titles were settled and, when some were not,
// how many and why.
QString ResumoImportacao(const TResultadoImportacao& r);

// The bank's return files: importing them (each file one unit of work: its row, its items
// and the settlement of its liquidations, then the file moves to the backup folder),
// processing a stored file onto its receivables, and archiving it.
class TServicoRetorno {
public:
    TServicoRetorno(core::TSessao sessao, TdtmCBR& dtm) : sessao_(std::move(sessao)), dtm_(dtm) {}

    // The company's stored files with SITUACAO_DESCRICAO; the screen adds its conditions.
    static QString SqlLista();
    // The items of one stored file, with the receivable they matched and its payer.
    static QString SqlItens();

    // The configured return folder with a trailing separator; raises when it is missing.
    QString PastaRetorno() const;
    // The return files of a folder (*.ret in any case), by name.
    static QStringList ArquivosRetorno(const QString& pasta);
    // MD5 of a file, in lower-case hexadecimal.
    static QString MD5Arquivo(const QString& caminho);
    // A file of this company with that digest was stored before.
    bool JaImportado(const QString& md5) const;

    // How far the import of a file is: its boletos done out of its total.
    using TProgressoRetorno = std::function<void(const QString& arquivo, int feitos, int total)>;
    // Imports every return file of the configured folder. confirma is asked about a file
    // imported before; false ends the import there.
    TResultadoImportacao Importar(const std::function<bool(const QString& arquivo)>& confirma,
                                  const TProgressoRetorno& progresso = {});
    // One file: stored with its items and settlements and processed (as Processar) in one
    // transaction, then moved to the backup folder. Returns the stored number, or 0 when the file held no
    // boleto.
    qint64 ImportarArquivo(const QString& pasta, const QString& nome, const QString& md5,
                           const TProgressoRetorno& progresso = {});
    // Moves pasta/nome into pasta/BKP; a copy already there gets ".zzz" (milliseconds).
    static void MoverParaBackup(const QString& pasta, const QString& nome);

    // Records each item's outcome on its receivable and sets the file processed.
    void Processar(qint64 idRetorno);
    // Sets the file archived, without processing it, and moves it to the backup folder.
    void Arquivar(qint64 idRetorno);

private:
    bool processa(qint64 idRetorno, bool estrito);
    struct TItemRetorno;
    struct TComandos;
    // Where a file's settlements go: the boleto plan, the collection's bank account and how
    // the bank's fee is booked.
    struct TDestino {
        int Plano = 0, Conta = 0, PlanoTarifa = 0;
        bool TarifaLiquida = false;
    };
    TDestino destino() const;
    void trataBoleto(TComandos& comandos, qint64 idRetorno, int seq, TItemRetorno& item,
                     const TDestino& destino);

    core::TSessao sessao_;
    TdtmCBR& dtm_;
    TResultadoImportacao contagem_; // the liquidations of the file last stored
};

} // namespace qelt::finance::cobranca
