#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace qelt::data {
class TDataSet;
}
namespace qelt::os {
class TRelogio;
}

namespace qelt::core {

// The previous calendar month of a day.
struct TPeriodo {
    QDate StartDate;
    QDateTime EndDate;  // last day, end of day
    QString FolderName; // yyyymm
};
TPeriodo GetPeriodoAnterior(const QDate& hoje);
// Any period; its folder is the start month.
TPeriodo PeriodoDe(const QDate& inicio, const QDate& fim);
// From the 2nd to the 10th of the month, both included.
bool DentroDaJanelaEnvio(const QDate& hoje);

// A run that stops: the text goes into the day's log row.
class EPacoteContador : public Exception {
public:
    using Exception::Exception;
};

struct TContaSmtp {
    QString Host;
    int Porta = 465;
    QString Usuario; // also the sender address
    QString Senha;
};

// The automatic send, or the package the export screen builds (its texts, the Sintegra
// file among the attachments).
enum class TTipoPacote { Automatico, Exportacao };

// What the monthly package needs from outside the database.
struct TAmbientePacote {
    TTipoPacote Tipo = TTipoPacote::Automatico;
    QString PastaPrograma;
    QString NomeComputador;
    QString Login;
    os::TRelogio* Relogio = nullptr;                // the system clock when null
    std::function<bool()> Online;                   // the machine reaches the Internet
    std::function<QString(const QString&)> Decifra; // settings cipher, mode "D"
    TContaSmtp ContaReserva; // the installation's account, used when the company has none
    QString CABundle;        // trusted authorities of the SMTP server; empty: the system's
    // Exports a report template ("RelCompras") over named datasets and variables as a PDF file.
    using TGerarPdf = std::function<void(const QString& modelo, const QString& pdf,
                                         const QMap<QString, data::TDataSet*>& datasets,
                                         const QMap<QString, QVariant>& variaveis)>;
    TGerarPdf GerarPdf;
    // The remote error report (title, text).
    std::function<void(const QString& titulo, const QString& texto)> LogRemoto;
    // Progress of a run, for a screen that shows it: lines and the bar; both optional.
    std::function<void(const QString& linha)> Linha;
    std::function<void(int posicao, int maximo)> Barra;
};

// The automatic send of the previous month's fiscal XML and PDFs to the accountant:
// one attempt a day between the 2nd and the 10th until one succeeds, each a LOG_MASTER row.
// The session's connection is the data module's second one.
class TServicoPacoteContador {
public:
    enum class TResultado { NadaFeito, Sucesso, Pendente };

    TServicoPacoteContador(TSessao sessao, TAmbientePacote ambiente);

    // The trigger: checks the setting, the window and the day's rows, writes the row and runs.
    TResultado Executar();

    // The steps, public for the window and the tests.
    QString Pasta(const TPeriodo& p) const;
    // Writes the XML files, the ZIP and the PDF of one kind; false when the month has none.
    bool GerarCompras(const TPeriodo& p);
    bool GerarNFCe(const TPeriodo& p);
    bool GerarNFe(const TPeriodo& p);
    // The optional lists of the export screen, of the signed-in company.
    void GerarVendasFPG(const TPeriodo& p);
    void GerarEstoque(const TPeriodo& p);
    void EnviarEmail(const TPeriodo& p, const QString& email);
    void EnviarEmailOFF(const TPeriodo& p);

    static QStringList CorpoContador(const QMap<QString, QString>& d,
                                     TTipoPacote tipo = TTipoPacote::Automatico);

private:
    QDateTime agora() const;
    void linha(const QString& texto) const;
    void barra(int posicao, int maximo) const;
    int insereLog(const TPeriodo& p);
    void atualizaLog(int codigo, const QString& operacao, const QString& descricao);
    TResultado rodar(const TPeriodo& p, int codigo);
    QMap<QString, QString> dadosEmpresa() const;
    void exportaPdf(const TPeriodo& p, const QString& modelo, const QString& pdf,
                    QMap<QString, data::TDataSet*> ds, QMap<QString, QVariant> variaveis = {});
    void enviar(const QString& assunto, const QString& para, const QStringList& corpo,
                const QStringList& anexos);

    TSessao sessao_;
    TAmbientePacote amb_;
};

// Packs files into a ZIP under their bare names, deflated; an existing file is replaced.
void CompactaArquivos(const QString& zip, const QStringList& arquivos);

} // namespace qelt::core
