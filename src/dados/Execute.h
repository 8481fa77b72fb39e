#pragma once
#include "dados/ExecuteCatalogo.h"
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

namespace qelt::data {
class TQuery;
}

namespace qelt::core {

class TDados;

// The schema upgrade: creating it runs the built-in script, then either the legacy
// conversion (which asks for a restart) or the numbered steps. The creator reads
// Terminate_sistema, Terminate_Erro and Versao_Atualizacao afterwards.
class TfrmExecute : public QObject {
    Q_OBJECT
public:
    explicit TfrmExecute(TDados& dados, QObject* parent = nullptr);
    ~TfrmExecute() override;

    QString VerificaVersaoDB;
    QString FVERSAODB;
    bool Terminate_sistema = false;
    QString Terminate_Erro;
    QString Versao_Atualizacao;
    // This run's full pass had already left the database at the version read: nothing was done.
    bool JaConferido = false;
    // The program's backup taken before the first change (empty: nothing was changed).
    QString BackupAntes;
    // What the upgrade did, as the person is told at its end.
    QStringList Feito;
    // The folder settings left absolute, outside the program folder ("COLUNA: valor").
    QStringList PastasFora;
    QString vMSG1, vMSG2;
    int vQTDE = 1;

    static const QStringList& MemoNovo(); // the built-in script, one statement per entry

    void ExecuteScript();
    void IniciaAtualizaTela();
    void AtualizaMSG();
    void AtualizaBarra();
    void FimAtualizaTela();
    void AdicionaCampo(const QString& tabela, const QString& campo, const QString& tipo);
    bool ExisteCampo(const QString& tabela, const QString& campo);
    void ExecutaSeExisteCampo(const QString& tabela, const QString& campo, const QString& sql);
    void GravaVersao(const QString& versao);

private:
    void legado();
    void copiaAntes(); // the backup, once, before the first write
    void avisaFim();
    void pastasRelativas();
    static QString pastaLog();
    void executaScript(const QStringList& pendentes);
    static QStringList tabelasDosPassos(const QString& versao);
    void listaDePassos();
    void inicioProgresso();
    void passo500();
    void passo501();
    void passo502();
    void passo509();
    void totalPagamentoCalculado();
    void colunasObrigatorias();
    void geradoresDasChaves();
    void buscaPorTrigramas();
    void arquivosDoEsquema();
    bool arquivoDoEsquema(const QString& nome, QSet<QString>& criadas); // false when a statement failed
    void buscaNoCaixa();
    void executaComandos(const QStringList& comandos); // a script's, a COMMIT starting anew
    void adicionaColunas(int passo);
    void executaPasso(const QString& sql); // in the step list's transaction, logged
    void grava(const QString& sql);
    void commitERecomeca();
    void encerraLeituras();
    void transacaoPropria();
    QString versaoConfig();
    void log(const QString& sql);
    void confereFinal();
    void guardaConferencia(const QString& versao);
    static QString marcaEsquema(const QString& versao); // the version with the program's schema
    bool escreveu_ = false; // this pass changed the database: the next start checks again

    // The later steps' catalogue questions, answered by one statement before them; dropped at
    // the first write, after which each step asks again.
    struct TConferencia {
        bool totalGuardado = false, trigramasProntos = false, caixaTrigrama = false, temLista = false,
             geradoresCompletos = false;
        QSet<QString> aceitamNulos; // "TABELA.COLUNA" of the required columns that still take nulls
        QString versao;
    };
    std::optional<TConferencia> conferencia_;

    TDados& dados_;
    // The creator's transaction was open at the creation: the checks read in it, and the
    // upgrade commits it before it writes anything (encerraLeituras).
    bool criador_ = false;
    // Columns added in the open transaction: the server shows them only after the commit.
    QSet<QString> pendentes_;
    TCatalogo& catalogo();
    std::unique_ptr<TCatalogo> catalogo_;
    bool progresso_ = false; // the progress window is open
    bool copiado_ = false;
    QString falhaCopia_; // why the backup failed: the upgrade did not start
    int comandos_ = 0;
};

} // namespace qelt::core
