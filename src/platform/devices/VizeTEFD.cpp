/*
 * Talks to card payment managers through files: a request is written, a status file acknowledges
 * it and, for some commands, a response file brings the result. Inicializar must succeed first; it
 * tries the configured managers and keeps those that answer, the first becoming current. ADM and
 * CDP then go through troca, which numbers the request, waits for the matching answer and raises
 * ETEFException on silence. Messages and receipts reach the point of sale through its event
 * handlers, and a printed receipt is followed by a confirmation.
 */
#include "platform/devices/VizeTEFD.h"
#include "platform/os/GravacaoArquivo.h"

#include "platform/ini/IniFile.h"
#include "platform/os/RelogioLoja.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace qelt::devices {

namespace {

// Pairs a manager type with the name that serves both as its section in the configuration file and
// in messages.
struct TNomeTef {
    TTefTipo Tipo;
    const char* Nome;
};

// The order matters: when no type is asked for, Inicializar tries the managers in this sequence
// and the first one to answer becomes the current one.
constexpr TNomeTef NomesTef[] = {
    {TTefTipo::TEFDial, "TEFDial"},
    {TTefTipo::TEFDisc, "TEFDisc"},
    {TTefTipo::TEFHiper, "TEFHiper"},
    {TTefTipo::TEFCliSiTef, "TEFCliSiTef"},
    {TTefTipo::TEFGPU, "TEFGPU"},
    {TTefTipo::TEFVeSPague, "TEFVeSPague"},
    {TTefTipo::TEFBanese, "TEFBanese"},
    {TTefTipo::TEFAuttar, "TEFAuttar"},
    {TTefTipo::TEFGood, "TEFGood"},
    {TTefTipo::TEFFoxWin, "TEFFoxWin"},
    {TTefTipo::TEFCliDTEF, "TEFCliDTEF"},
    {TTefTipo::TEFPetrocard, "TEFPetrocard"},
    {TTefTipo::TEFCrediShop, "TEFCrediShop"},
    {TTefTipo::TEFTicketCar, "TEFTicketCar"},
    {TTefTipo::TEFConvCard, "TEFConvCard"},
    {TTefTipo::TEFCappta, "TEFCappta"},
    {TTefTipo::TEFPayGo, "TEFPayGo"},
};

// The clients' files are written in the Windows code page of the managers.
QString leArquivoTef(const QString& caminho) {
    QFile f(caminho);
    // A file that cannot be opened reads as empty text. The polling in troca then finds no
    // matching identifier and simply tries again.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll());
}

// Turns a write failure into false, so that troca can report it as an ETEFException naming the
// request file.
bool escreveArquivoTef(const QString& caminho, const QString& texto) {
    try {
        os::GravarArquivo(caminho, texto.toLatin1());
    } catch (const os::EGravacaoArquivo&) {
        return false;
    }
    return true;
}

void removeArquivoTef(const QString& caminho) {
    if (QFile::exists(caminho)) QFile::remove(caminho);
}

} // namespace

QString NomeTefTipo(TTefTipo tipo) {
    for (const TNomeTef& n : NomesTef)
        if (n.Tipo == tipo) return QString::fromLatin1(n.Nome);
    // An empty name marks a type outside the table; TefTipoPorArquivos, Le and Inicializar rely on
    // that to refuse it.
    return {};
}

bool TefTipoPorArquivos(TTefTipo tipo) {
    switch (tipo) {
    case TTefTipo::TEFCliSiTef:
    case TTefTipo::TEFVeSPague:
    case TTefTipo::TEFCliDTEF:
    case TTefTipo::TEFCappta:
    case TTefTipo::Nenhum:
        return false; // library and socket clients of another platform
    default:
        return !NomeTefTipo(tipo).isEmpty();
    }
}

// Yields empty paths when the type has no name or the configuration file does not exist. Callers
// test Completo() before using the result.
TTefArquivos TTefArquivos::Le(const QString& arquivoIni, TTefTipo tipo) {
    TTefArquivos a;
    const QString secao = NomeTefTipo(tipo);
    if (secao.isEmpty() || arquivoIni.isEmpty() || !QFileInfo::exists(arquivoIni)) return a;
    const platform::TIniFile ini(arquivoIni);
    a.ArqReq = ini.ReadString(secao, QStringLiteral("ArqReq"), {}).trimmed();
    a.ArqTemp = ini.ReadString(secao, QStringLiteral("ArqTemp"), {}).trimmed();
    a.ArqSTS = ini.ReadString(secao, QStringLiteral("ArqSTS"), {}).trimmed();
    a.ArqResp = ini.ReadString(secao, QStringLiteral("ArqResp"), {}).trimmed();
    a.GPExeName = ini.ReadString(secao, QStringLiteral("GPExeName"), {}).trimmed();
    return a;
}

TVizeTEFD::TVizeTEFD() {
    // Starts the request numbers from the clock, so that a restarted program is unlikely to repeat
    // recent ones. With seconds ending in 12345 the first request carries 12346, as troca
    // increments before use.
    identificador_ = int(QDateTime::currentSecsSinceEpoch() % 100000);
}

void TVizeTEFD::recusaPendente(const char* nome) const {
    if (pendentes_)
        throw ETEFException(QStringLiteral("Existem Respostas Pendentes. Não é possível alterar \"%1\"")
                                .arg(QLatin1String(nome)));
}

void TVizeTEFD::SetMultiplosCartoes(bool v) {
    // Setting the value already in force is accepted even while a confirmation is pending; only a
    // real change is refused.
    if (v == multiplosCartoes_) return;
    recusaPendente("MultiplosCartoes");
    multiplosCartoes_ = v;
}

void TVizeTEFD::SetAutoEfetuarPagamento(bool v) {
    if (v == autoEfetuarPagamento_) return;
    recusaPendente("AutoEfetuarPagamento");
    autoEfetuarPagamento_ = v;
}

void TVizeTEFD::SetAutoFinalizarCupom(bool v) {
    if (v == autoFinalizarCupom_) return;
    recusaPendente("AutoFinalizarCupom");
    autoFinalizarCupom_ = v;
}

// The handler gets the line first, then the log file if one is named. A log file that cannot be
// opened is passed over silently, so logging does not stop a transaction.
void TVizeTEFD::grava(const QString& linha) {
    if (OnGravarLog) OnGravarLog(linha);
    if (ArqLOG.trimmed().isEmpty()) return;
    QFile f(ArqLOG.trimmed());
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write((os::RelogioDoProcesso().Agora().toString(QStringLiteral("dd/MM/yy hh:mm:ss:zzz")) + " - " +
                 linha + '\n')
                    .toUtf8());
}

QString TVizeTEFD::MontaLinhas(const QList<QPair<QString, QString>>& campos) {
    QString t;
    for (const auto& c : campos)
        t += c.first + QStringLiteral(" = ") + c.second + QStringLiteral("\r\n");
    return t;
}

// Splits each line at its first equals sign, so "030-000 = A=B" gives the value "A=B". Lines
// without that sign, or whose key is not seven characters with a hyphen in the fourth place, are
// ignored. A repeated key keeps its last value.
QMap<QString, QString> TVizeTEFD::LeLinhas(const QString& texto) {
    QMap<QString, QString> m;
    for (QString linha : texto.split('\n')) {
        linha.remove('\r');
        const int igual = linha.indexOf('=');
        if (igual < 0) continue;
        const QString chave = linha.left(igual).trimmed();
        if (chave.size() != 7 || chave[3] != '-') continue;
        m.insert(chave, linha.mid(igual + 1).trimmed());
    }
    return m;
}

// Extracts the receipt lines, in order, from a response. A missing or empty 028-000, or a count of
// zero, gives an empty list. A count of 2 requires both 029-001 and 029-002; a gap raises instead
// of returning a shortened receipt.
QStringList TVizeTEFD::ViaComprovante(const QMap<QString, QString>& resposta, const QString& gerenciador) {
    const QString contagem = resposta.value(QStringLiteral("028-000")).trimmed();
    if (contagem.isEmpty()) return {};
    const auto recusa = [&](const QString& motivo) {
        return ETEFException(
            QStringLiteral("Resposta do Gerenciador Padrão %1 inconsistente: %2. A transação não "
                           "foi confirmada.")
                .arg(gerenciador, motivo));
    };
    // the line fields are numbered 029-001 to 029-999
    bool ok = contagem.size() <= 3;
    for (const QChar c : contagem)
        ok = ok && c >= u'0' && c <= u'9';
    if (!ok)
        throw recusa(QStringLiteral("028-000 = \"%1\" não é uma quantidade de linhas de 0 a 999")
                         .arg(contagem.left(20)));
    const int linhas = contagem.toInt();
    QStringList via;
    for (int i = 1; i <= linhas; ++i) {
        const QString campo = QStringLiteral("029-%1").arg(i, 3, 10, QLatin1Char('0'));
        const auto it = resposta.constFind(campo);
        if (it == resposta.cend())
            throw recusa(QStringLiteral("028-000 anuncia %1 linhas do comprovante, mas falta a %2")
                             .arg(linhas)
                             .arg(campo));
        via << it.value();
    }
    return via;
}

void TVizeTEFD::Inicializar(TTefTipo tipo) {
    // The point of sale must serve the client's messages and printouts before it may run.
    if (!OnExibeMsg || !OnComandaECF || !OnComandaECFAbreVinculado || !OnComandaECFImprimeVia || !OnInfoECF)
        throw ETEFException(QStringLiteral("Eventos do componente TEF não foram atribuídos"));
    if (tipo == TTefTipo::TEFCliSiTef && !OnAguardaResp)
        throw ETEFException(QStringLiteral("Evento \"OnAguardaResp\" não atribuído"));
    const QString backup =
        PastaBackup.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/TEF") : PastaBackup;
    // Runs before the active list is cleared, so a failure up to here leaves an earlier
    // initialization in force.
    if (!QDir().mkpath(backup))
        throw ETEFException(QStringLiteral("Pasta de backup TEF \"%1\" não pôde ser criada").arg(backup));

    ativos_.clear();
    atual_ = TTefTipo::Nenhum;
    std::vector<TTefTipo> candidatos;
    if (tipo == TTefTipo::Nenhum) {
        // Automatic choice takes only managers with a complete configuration; the others are
        // skipped without an error. A type asked for by name is reported instead if its files are
        // not configured.
        for (const TNomeTef& n : NomesTef)
            if (TefTipoPorArquivos(n.Tipo) && TTefArquivos::Le(ArquivoConfiguracao, n.Tipo).Completo())
                candidatos.push_back(n.Tipo);
        if (candidatos.empty())
            throw ETEFException(QStringLiteral("Nenhum Gerenciador Padrão de TEF configurado em %1")
                                    .arg(QFileInfo(ArquivoConfiguracao).fileName()));
    } else {
        const QString nome = NomeTefTipo(tipo);
        if (nome.isEmpty())
            throw ETEFException(QStringLiteral("Gerenciador Padrão de TEF %1 desconhecido").arg(int(tipo)));
        if (!TefTipoPorArquivos(tipo))
            throw ETEFException(QStringLiteral("Gerenciador %1: não disponível nesta plataforma").arg(nome));
        candidatos.push_back(tipo);
    }
    QStringList falhas;
    for (TTefTipo t : candidatos) {
        const TTefArquivos a = TTefArquivos::Le(ArquivoConfiguracao, t);
        if (!a.Completo()) {
            falhas << QStringLiteral("Arquivos do Gerenciador %1 não configurados em %2")
                          .arg(NomeTefTipo(t), QFileInfo(ArquivoConfiguracao).fileName());
            continue;
        }
        // troca reads the current type and its paths from these two members, so they must be set
        // before the ATV exchange.
        atual_ = t;
        arquivos_ = a;
        grava(QStringLiteral("Inicializando %1").arg(NomeTefTipo(t)));
        try {
            // ATV needs only the status file as proof of life. A manager enters the active list
            // after it has answered; a failure is noted and the next candidate gets its turn.
            troca(QStringLiteral("ATV"), {}, false);
            ativos_.emplace_back(t, a);
        } catch (const ETEFException& e) {
            falhas << e.Message();
        }
    }
    // The collected failures are raised only when no manager answered. If one of three answers,
    // initialization succeeds and the other two are left out.
    if (ativos_.empty()) {
        atual_ = TTefTipo::Nenhum;
        throw ETEFException(falhas.join(QStringLiteral("\r\n")));
    }
    // The loop leaves the last manager tried in these members, so they are set back to the first
    // that answered.
    atual_ = ativos_.front().first;
    arquivos_ = ativos_.front().second;
}

void TVizeTEFD::exigeAtivo() const {
    if (atual_ == TTefTipo::Nenhum)
        throw ETEFException(QStringLiteral("Nenhum Gerenciador Padrão de TEF ativo"));
}

QList<QPair<QString, QString>> TVizeTEFD::identificacao() const {
    return {{QStringLiteral("701-000"), Identificacao.NomeAplicacao.trimmed()},
            {QStringLiteral("702-000"), Identificacao.VersaoAplicacao.trimmed()},
            {QStringLiteral("716-000"), Identificacao.SoftwareHouse.trimmed()},
            {QStringLiteral("738-000"), Identificacao.RegistroCertificacao.trimmed()}};
}

// Performs one full exchange with the current manager. The request is the command, its number, the
// extra fields, the application's identification and the closing 999-999 field. Returns the status
// fields when esperaResposta is false, otherwise the response fields.
QMap<QString, QString> TVizeTEFD::troca(const QString& cabecalho,
                                        const QList<QPair<QString, QString>>& extras, bool esperaResposta) {
    const QString id = QString::number(++identificador_);
    QList<QPair<QString, QString>> campos{{QStringLiteral("000-000"), cabecalho},
                                          {QStringLiteral("001-000"), id}};
    campos += extras;
    campos += identificacao();
    campos.append({QStringLiteral("999-999"), QStringLiteral("0")});
    const QString nome = NomeTefTipo(atual_);

    // Leftovers of an earlier exchange go before the new request appears, so that the manager's
    // fresh files cannot be confused with them.
    removeArquivoTef(arquivos_.ArqSTS);
    removeArquivoTef(arquivos_.ArqResp);
    // Written under the temporary name and renamed, so the client never reads half a request.
    removeArquivoTef(arquivos_.ArqReq);
    if (!escreveArquivoTef(arquivos_.ArqTemp, MontaLinhas(campos)) ||
        !QFile::rename(arquivos_.ArqTemp, arquivos_.ArqReq))
        throw ETEFException(
            QStringLiteral("Erro ao criar o arquivo de requisição: %1").arg(arquivos_.ArqReq));
    grava(QStringLiteral("%1 %2 enviado a %3").arg(cabecalho, id, nome));

    // Polls until the file carries this request's number and its closing field. A stale answer has
    // another number and a half-written one lacks 999-999, so both keep the loop waiting. Timeout
    // and interruption both return an empty map.
    const auto espera = [&](const QString& arquivo, int segundos) -> QMap<QString, QString> {
        QElapsedTimer t;
        t.start();
        int ultimo = -1;
        while (t.elapsed() < qint64(segundos) * 1000) {
            if (QFile::exists(arquivo)) {
                const QMap<QString, QString> m = LeLinhas(leArquivoTef(arquivo));
                if (m.value(QStringLiteral("001-000")) == id && m.contains(QStringLiteral("999-999")))
                    return m;
            }
            const int s = int(t.elapsed() / 1000);
            // The handler is called once for each new second, not on each 25 ms pass, and may end
            // the wait early.
            if (s != ultimo && OnAguardaResp) {
                bool interromper = false;
                OnAguardaResp(s, interromper);
                if (interromper) break;
            }
            ultimo = s;
            // Keeps the interface responsive during the wait. Pending events are dispatched here,
            // so other handlers can run in the middle of an exchange.
            QCoreApplication::processEvents();
            QThread::msleep(25);
        }
        return {};
    };
    const QMap<QString, QString> sts = espera(arquivos_.ArqSTS, EsperaSTS);
    if (sts.isEmpty()) {
        // Withdraws the request nobody acknowledged, so that a manager started later does not
        // carry it out after the caller was told it failed.
        removeArquivoTef(arquivos_.ArqReq);
        grava(QStringLiteral("%1 sem resposta de status").arg(nome));
        throw ETEFException(QStringLiteral("Gerenciador Padrão %1 não está ativo!").arg(nome));
    }
    removeArquivoTef(arquivos_.ArqSTS);
    if (!esperaResposta) return sts;
    if (OnBloqueiaMouseTeclado) OnBloqueiaMouseTeclado(true);
    const QMap<QString, QString> resp = espera(arquivos_.ArqResp, EsperaResposta);
    // Released before the result is examined, so input is already unlocked when the timeout below
    // raises.
    if (OnBloqueiaMouseTeclado) OnBloqueiaMouseTeclado(false);
    if (resp.isEmpty()) {
        grava(QStringLiteral("%1 sem resposta").arg(nome));
        throw ETEFException(QStringLiteral("Gerenciador Padrão %1 não respondeu a tempo!").arg(nome));
    }
    removeArquivoTef(arquivos_.ArqResp);
    grava(QStringLiteral("%1 %2 respondido: %3").arg(cabecalho, id, resp.value(QStringLiteral("009-000"))));
    return resp;
}

// Sends CNF with the 027-000 value of the response being confirmed. The pending flag covers the
// exchange and is cleared only on success: if troca raises, it stays set and the setters go on
// refusing changes.
void TVizeTEFD::confirma(const QMap<QString, QString>& resposta) {
    pendentes_ = true;
    troca(QStringLiteral("CNF"), {{QStringLiteral("027-000"), resposta.value(QStringLiteral("027-000"))}},
          false);
    pendentes_ = false;
}

void TVizeTEFD::ADM() {
    exigeAtivo();
    const QMap<QString, QString> r = troca(QStringLiteral("ADM"), {}, true);
    const QString msg = r.value(QStringLiteral("030-000"));
    if (!msg.isEmpty() && OnExibeMsg) OnExibeMsg(msg, {});
    // Checked before anything is printed: a refused answer is neither printed nor confirmed.
    const QStringList via = ViaComprovante(r, NomeTefTipo(atual_));
    if (!via.isEmpty()) {
        if (OnComandaECFAbreVinculado) OnComandaECFAbreVinculado();
        // Printing comes before the confirmation, so an exception from the printer handler leaves
        // the transaction unconfirmed.
        OnComandaECFImprimeVia(via, 1);
        confirma(r);
    }
    // A status other than "0", or none at all, raises only when the manager sent no message;
    // otherwise the operator has already been given its text.
    if (r.value(QStringLiteral("009-000")) != QLatin1String("0") && msg.isEmpty())
        throw ETEFException(QStringLiteral("Transação não efetuada"));
}

// Asks the manager to collect a document of the given type and returns what came back in 751-000,
// or an empty string when the response lacks that field.
QString TVizeTEFD::CDP(const QString& tipoDocumento) {
    exigeAtivo();
    const QMap<QString, QString> r =
        troca(QStringLiteral("CDP"), {{QStringLiteral("750-000"), tipoDocumento}}, true);
    const QString msg = r.value(QStringLiteral("030-000"));
    if (!msg.isEmpty() && OnExibeMsg) OnExibeMsg(msg, {});
    return r.value(QStringLiteral("751-000")).trimmed();
}

} // namespace qelt::devices
