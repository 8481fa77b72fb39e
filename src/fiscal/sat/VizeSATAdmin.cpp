/*
 * Runs the administrative commands of the SAT device and the jobs around its documents: log
 * extraction, the end-to-end test, schema validation, batch reading and e-mail. A device command
 * passes through one frame: the log text is set, IniciaComando opens it, the driver in sat_ is
 * called, and FinalizaComando closes it with the returned bytes. Methods that need more than the
 * returned text read Resposta afterwards, so they depend on the frame having closed. TesteFimAFim
 * and LerLoteCFe also overwrite the component's own CFe or CFeCanc, which the short EnviarEmail
 * later sends from.
 */
#include "VizeSAT.h"
#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeVinculos.h"
#include "platform/os/RelogioLoja.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace qelt::fiscal::sat {

namespace {
// Keeps the ASCII digits only, so "12.345.678/0001-95" becomes "12345678000195". The length is not
// checked, and input without digits gives an empty array.
QByteArray DigitosAdmSAT(const QByteArray& s) {
    QByteArray r;
    for (char c : s)
        if (c >= '0' && c <= '9') r += c;
    return r;
}
// Counts fields from 1, so n = 6 reads campos[5]. A number outside the list gives an empty string
// instead of an index error.
QString CampoAdmSAT(const QStringList& campos, int n) {
    return n >= 1 && n <= campos.size() ? campos[n - 1] : QString();
}
} // namespace

// The command frame around one driver call; the end runs also when the driver raised.
template <typename Chamada> QString TVizeSAT::Executar(const QString& descritor, Chamada chamada) {
    ComandoLog = descritor;
    IniciaComando();
    // Declared outside the try so that the handler can close the frame with it; it is still empty
    // when the driver raised.
    QByteArray retorno;
    try {
        retorno = chamada();
    } catch (...) {
        FinalizaComando(retorno);
        // Passes the driver's own exception on to the caller once the frame is closed.
        throw;
    }
    return FinalizaComando(retorno);
}

QString TVizeSAT::AtivarSAT(int subComando, const QByteArray& CNPJ, int cUF) {
    // The lambda below captures this local by reference, which holds because Executar calls it
    // before returning. The log and the driver get the same digits.
    const QByteArray cnpj = DigitosAdmSAT(CNPJ);
    return Executar(
        QStringLiteral("AtivarSAT( %1, %2, %3 )").arg(subComando).arg(QString::fromLatin1(cnpj)).arg(cUF),
        [&] { return sat_->AtivarSAT(subComando, cnpj, cUF); });
}

// The certificate text goes into the log line as UTF-8, while the driver receives the bytes
// unchanged.
QString TVizeSAT::ComunicarCertificadoICPBRASIL(const QByteArray& certificado) {
    return Executar(QStringLiteral("ComunicarCertificadoICPBRASIL( ") + QString::fromUtf8(certificado) +
                        QStringLiteral(" )"),
                    [&] { return sat_->ComunicarCertificadoICPBRASIL(certificado); });
}

QString TVizeSAT::ConfigurarInterfaceDeRede(const QByteArray& dadosConfiguracao) {
    // the settings carry network keys and passwords: the log names the command only
    if (!dadosConfiguracao.isEmpty()) Rede.SetXMLString(dadosConfiguracao);
    // An empty argument sends the settings held in Rede. A filled one was first loaded into Rede,
    // so the object follows what is sent, yet the caller's bytes go out as given and are not
    // generated again from Rede.
    const QByteArray xml = dadosConfiguracao.isEmpty() ? Rede.AsXMLString() : dadosConfiguracao;
    return Executar(QStringLiteral("ConfigurarInterfaceDeRede"),
                    [&] { return sat_->ConfigurarInterfaceDeRede(xml); });
}

QString TVizeSAT::AssociarAssinatura(const QByteArray& CNPJvalue, const QByteArray& assinaturaCNPJs) {
    const QByteArray cnpj = DigitosAdmSAT(CNPJvalue);
    // the AC signature is a secret of the taxpayer: only the CNPJ is logged
    return Executar(QStringLiteral("AssociarAssinatura( ") + QString::fromLatin1(cnpj) + QStringLiteral(" )"),
                    [&] { return sat_->AssociarAssinatura(cnpj, assinaturaCNPJs); });
}

QString TVizeSAT::AtualizarSoftwareSAT() {
    return Executar(QStringLiteral("AtualizarSoftwareSAT"), [&] { return sat_->AtualizarSoftwareSAT(); });
}

QString TVizeSAT::BloquearSAT() {
    return Executar(QStringLiteral("BloquearSAT"), [&] { return sat_->BloquearSAT(); });
}

QString TVizeSAT::DesbloquearSAT() {
    return Executar(QStringLiteral("DesbloquearSAT"), [&] { return sat_->DesbloquearSAT(); });
}

QString TVizeSAT::TrocarCodigoDeAtivacao(const QByteArray& codigoDeAtivacaoOuEmergencia, int opcao,
                                         const QByteArray& novoCodigo) {
    // Only the option number reaches the log; neither the current nor the new code is written
    // there.
    return Executar(QStringLiteral("TrocarCodigoDeAtivacao(%1 )").arg(opcao), [&] {
        return sat_->TrocarCodigoDeAtivacao(codigoDeAtivacaoOuEmergencia, opcao, novoCodigo);
    });
}

// Fetches the log and writes its decoded form to the stream. On any other return code, or with too
// few fields, the stream is left untouched and no error is raised, so a caller who must know looks
// at Resposta.
void TVizeSAT::ExtrairLogs(QIODevice& AStream) {
    Executar(QStringLiteral("ExtrairLogs"), [&] {
        QString evento;
        if (OnExtrairLogs) OnExtrairLogs(evento);
        // Text supplied by the OnExtrairLogs hook takes the place of the device's answer: the
        // driver is not called, and the text goes through the same parsing, so it must have the
        // same fields separated by "|".
        return !evento.isEmpty() ? evento.toLocal8Bit() : sat_->ExtrairLogs();
    });
    if (Resposta.RetornoLst().size() > 5 && Resposta.codigoDeRetorno() == 15000) {
        const QByteArray log =
            QByteArray::fromBase64(CampoAdmSAT(Resposta.RetornoLst(), 6).trimmed().toLatin1());
        // Buffers and files are emptied before the write, otherwise a shorter log would leave the
        // tail of an older one. Any other device is written at its current position.
        if (auto* buffer = qobject_cast<QBuffer*>(&AStream)) {
            buffer->buffer().clear();
            buffer->seek(0);
        } else if (auto* arquivo = qobject_cast<QFile*>(&AStream)) {
            arquivo->resize(0);
        }
        AStream.write(log);
    }
}

void TVizeSAT::ExtrairLogs(QStringList& AStringList) {
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    ExtrairLogs(buffer);
    // The caller's list is emptied even when the device gave no log, so old lines do not survive a
    // failed extraction.
    AStringList.clear();
    const QString texto = QString::fromUtf8(buffer.data());
    // "\r\n" stands first in the pattern so that a Windows line end counts as one break, not two.
    // "a\r\nb\n" splits into "a", "b" and an empty item, which the next line removes; blank lines
    // inside the log stay.
    if (!texto.isEmpty()) AStringList = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!AStringList.isEmpty() && AStringList.last().isEmpty()) AStringList.removeLast();
}

void TVizeSAT::ExtrairLogs(const QString& NomeArquivo) {
    // The name is tested before the device is asked, so a blank one costs no command.
    if (NomeArquivo.trimmed().isEmpty())
        throw EVizeSATErro(QStringLiteral("Nome para Arquivo de Log não especificado"));
    QStringList linhas;
    ExtrairLogs(linhas);
    QByteArray texto;
    // Each line is written back with a single "\n", whatever line ends the device used. Without a
    // log the text stays empty and GravarArquivo still gets it.
    for (const QString& l : linhas)
        texto += l.toUtf8() + '\n';
    GravarArquivo(NomeArquivo, texto);
}

// The frame is spelled out here with the saving of the sent XML inside it. A failed write
// therefore also reaches FinalizaComando, and the driver is not called.
QString TVizeSAT::TesteFimAFim(const QByteArray& dadosVenda) {
    ComandoLog = QStringLiteral("TesteFimAFim(") + MascararSignAC(QString::fromUtf8(dadosVenda)) +
                 QStringLiteral(" )");
    IniciaComando();
    QByteArray retorno;
    try {
        if (ConfigArquivos.SalvarEnvio) {
            // The name joins prefix, timestamp and session number padded to six digits, so session
            // 123 ends in "-000123" and names sort by time.
            const QString nome = ConfigArquivos.PrefixoArqCFe +
                                 os::RelogioDoProcesso().Agora().toString(QStringLiteral("yyyyMMddHHmmss")) +
                                 QLatin1Char('-') +
                                 QStringLiteral("%1").arg(numeroSessao_, 6, 10, QLatin1Char('0'));
            const QString caminho =
                CalcCFeNomeArq(ConfigArquivos.PastaEnvio(), nome, QStringLiteral("-teste-env"));
            GravarArquivo(caminho, dadosVenda);
            DoLog(QStringLiteral("  Gravando XML TesteFimAFim enviado: ") + caminho);
        }
        retorno = sat_->TesteFimAFim(dadosVenda);
    } catch (...) {
        FinalizaComando(retorno);
        throw;
    }
    // Stands outside the try, so an exception from FinalizaComando does not make the handler run
    // it a second time.
    const QString resposta = FinalizaComando(retorno);
    // Only return code 9000 brings a receipt, again as Base64 in field six. It replaces the
    // document held in CFe, so a sale still loaded there is lost.
    if (Resposta.codigoDeRetorno() == 9000) {
        CFe.SetXMLString(QByteArray::fromBase64(CampoAdmSAT(Resposta.RetornoLst(), 6).trimmed().toLatin1()));
        if (ConfigArquivos.SalvarCFe) {
            const QString caminho =
                CalcCFeNomeArq(ConfigArquivos.PastaCFeVenda(), {}, QStringLiteral("-teste"));
            GravarArquivo(caminho, CFe.XMLOriginal());
            DoLog(QStringLiteral("  Gravando XML TesteFimAFim recebido: ") + caminho);
        }
    }
    return resposta;
}

// Blank data or a missing schema raises an exception, while the outcome of the validation comes
// back as the result, with msgErro for its text.
bool TVizeSAT::ValidarDadosVenda(const QByteArray& dadosVenda, QString& msgErro) {
    msgErro.clear();
    if (Config.ArqSchema.isEmpty()) throw EVizeSATErro(QStringLiteral("Config.ArqSchema não informado"));
    const QByteArray dados = dadosVenda.trimmed();
    if (dados.isEmpty()) throw EVizeSATErro(QStringLiteral("Parâmetro: \"dadosVenda\" não informado"));
    // The signature library is set again before each validation, so ssl_ works with the choice now
    // stored in Config.
    ssl_->SetSSLXmlSignLib(Config.XmlSignLib());
    return ssl_->Validar(dados, Config.ArqSchema, msgErro);
}

// Fills LoteCFe or LoteCFeCanc from one batch file. Both lists are emptied first; a file without
// an opening batch tag returns false and leaves them empty, while an unreadable file or a missing
// closing tag raises.
bool TVizeSAT::LerLoteCFe(const QString& AFileName, bool AGravarXml) {
    LoteCFe.clear();
    LoteCFeCanc.clear();
    QFile arquivo(AFileName);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EVizeSATErro(QStringLiteral("Arquivo não encontrado: ") + AFileName);
    const QString texto = QString::fromUtf8(arquivo.readAll());

    QString abre = QStringLiteral("<LoteCFe>"), fecha = QStringLiteral("</LoteCFe>");
    bool cancelamento = false;
    // The cancellation tags are tried only when neither sale tag occurs, so a file with just a
    // stray "</LoteCFe>" stays a sale batch and ends in false below.
    if (!texto.contains(abre) && !texto.contains(fecha)) {
        abre = QStringLiteral("<LoteCFeCanc>");
        fecha = QStringLiteral("</LoteCFeCanc>");
        cancelamento = texto.contains(abre);
    }
    const qsizetype inicio = texto.indexOf(abre);
    if (inicio < 0) return false;
    const qsizetype fim = texto.indexOf(fecha, inicio);
    // a batch cut short must not pass for an empty one
    if (fim < 0) throw EVizeSATErro(QStringLiteral("Lote de CF-e incompleto: falta a tag ") + fecha);
    // Cuts out what lies between the tags: with inicio 0, fim 50 and the nine characters of
    // "<LoteCFe>", it takes 41 characters from position 9.
    QString resto = texto.mid(inicio + abre.size(), fim - inicio - abre.size());

    const QString fimDoc = cancelamento ? QStringLiteral("</CFeCanc>") : QStringLiteral("</CFe>");
    // Each turn cuts one document just after its closing tag and goes on with the rest. Text after
    // the last closing tag is dropped.
    while (resto.contains(fimDoc)) {
        const qsizetype corte = resto.indexOf(fimDoc) + fimDoc.size();
        const QByteArray doc = resto.left(corte).toUtf8();
        resto = resto.mid(corte).trimmed();
        if (cancelamento) {
            // The list owns the object through a unique_ptr, so c stays valid when the list grows.
            auto& c = *LoteCFeCanc.emplace_back(std::make_unique<cfe::canc::TCFeCanc>());
            c.SetXMLString(doc);
            if (AGravarXml) {
                // The name function is given only the folder, so the fields that identify this
                // document are first placed in the component's own CFeCanc. After the loop it
                // holds just these fields of the last document.
                CFeCanc.Clear();
                CFeCanc.Emit.CNPJ = c.Emit.CNPJ;
                CFeCanc.ide.dhEmi = c.ide.dhEmi;
                CFeCanc.infCFe.dhEmi = c.infCFe.dhEmi;
                CFeCanc.infCFe.ID = c.infCFe.ID;
                CFeCanc.infCFe.chCanc = c.infCFe.chCanc;
                GravarArquivo(CalcCFeCancNomeArq(ConfigArquivos.PastaCFeCancelamento()), doc.trimmed());
            }
        } else {
            auto& c = *LoteCFe.emplace_back(std::make_unique<cfe::TCFe>());
            c.SetXMLString(doc);
            if (AGravarXml) {
                // As above, saving overwrites the component's CFe, so a receipt loaded before the
                // call is gone when AGravarXml is set.
                CFe.Clear();
                CFe.Emit.CNPJ = c.Emit.CNPJ;
                CFe.ide.dhEmi = c.ide.dhEmi;
                CFe.infCFe.ID = c.infCFe.ID;
                // The first document can still carry the white space that follows the batch tag,
                // because the rest is trimmed only after a cut; hence the trim here.
                GravarArquivo(CalcCFeNomeArq(ConfigArquivos.PastaCFeVenda()), doc.trimmed());
            }
        }
    }
    return true;
}

// StreamCFe may be null, in which case no XML is attached and NomeArq is not used.
void TVizeSAT::EnviarEmail(const QString& sPara, const QString& sAssunto, const QString& NomeArq,
                           const QStringList& sMensagem, const QStringList& sCC, const QStringList& Anexos,
                           const QByteArray* StreamCFe) {
    if (!mail_) throw EVizeSATErro(QStringLiteral("Componente VIZeMail não associado"));
    mail_->Clear();
    mail_->AddAddress(sPara, QString());
    mail_->SetSubject(sAssunto);
    const QString corpo = sMensagem.join(QStringLiteral("\r\n"));
    QString alternativo = corpo;
    // The plain-text alternative is the body without its tags: "<b>Oi</b>" becomes "Oi". Entities
    // such as "&amp;" stay as they are.
    alternativo.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    mail_->SetBody(corpo, alternativo);
    if (StreamCFe) mail_->AddAttachment(*StreamCFe, NomeArq);
    for (const QString& a : Anexos)
        mail_->AddAttachmentFile(a);
    for (const QString& cc : sCC)
        mail_->AddCC(cc);
    mail_->Send();
}

void TVizeSAT::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
                           const QStringList& sCC, const QStringList& Anexos) {
    if (!mail_) throw EVizeSATErro(QStringLiteral("Componente VIZeMail não associado"));
    // The XML as loaded is preferred and a new one is generated only when there is none, so a
    // received document goes out unaltered. The other overload borrows this local by pointer for
    // the length of the call.
    const QByteArray xml = CFe.XMLOriginal().isEmpty() ? CFe.GerarXML(false) : CFe.XMLOriginal();
    EnviarEmail(sPara, sAssunto, QStringLiteral("AD") + CFe.infCFe.ID + QStringLiteral(".xml"), sMensagem,
                sCC, Anexos, &xml);
}

} // namespace qelt::fiscal::sat
