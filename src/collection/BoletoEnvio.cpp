/*
 * Sends titles to a bank web service and mails the printed boletos. The web service comes from a
 * process-wide factory that RegistrarBoletoWS installs and Enviar copies under the same mutex, so
 * registration must come before sending. Mailing first has the linked printout write its file,
 * then attaches that file under the name the printout reports or rebuilds.
 */
#include "collection/Boleto.h"
#include "collection/BoletoWS.h"
#include "platform/net/Mail.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <mutex>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// The function-local static is built on first use, so a registration made during static
// initialisation elsewhere still finds a constructed mutex.
std::mutex& MutexFabricaWS() {
    static std::mutex m;
    return m;
}

TFabricaBoletoWS& FabricaWS() {
    static TFabricaBoletoWS fabrica;
    return fabrica;
}

} // namespace

// Returns the factory it replaces, so a caller can install its own for a while and register the
// earlier one again afterwards.
TFabricaBoletoWS RegistrarBoletoWS(TFabricaBoletoWS fabrica) {
    std::lock_guard trava(MutexFabricaWS());
    TFabricaBoletoWS anterior = std::move(FabricaWS());
    FabricaWS() = std::move(fabrica);
    return anterior;
}

// Everything that can be refused beforehand is checked before ListaConsultaRetornoWeb is cleared,
// so a refused call keeps the results of the previous one.
bool TVizeBoleto::Enviar() {
    if (Configuracoes().WebService().Operacao != tpConsulta && ListadeBoletos().Count() == 0)
        throw EVizeBoleto(u"Lista de Boletos está vazia"_s);
    ChecarDadosObrigatorios();
    // The factory is copied under the lock and called after its release. The mutex is not
    // recursive, so a factory that itself called RegistrarBoletoWS would otherwise deadlock.
    TFabricaBoletoWS fabrica;
    {
        std::lock_guard trava(MutexFabricaWS());
        fabrica = FabricaWS();
    }
    if (!fabrica)
        throw EVizeBoleto(
            u"Erro: nenhum serviço web de registro de boletos está disponível nesta instalação."_s);
    std::unique_ptr<TBoletoWS> ws = fabrica(*this);
    if (!ws)
        throw EVizeBoleto(
            u"Erro: nenhum serviço web de registro de boletos está disponível nesta instalação."_s);
    ListaConsultaRetornoWeb().Clear();
    try {
        return ws->Enviar();
    } catch (const std::exception& e) {
        // The service object is declared outside the try block so that the bank's answer can still
        // be read here. Without a code or message the caught exception is nested in the new one;
        // code 401 with message "Negado" gives "Erro: 401", then "Negado" on the next line.
        const TRetornoEnvioClass* retorno = ws->RetornoBanco();
        if (!retorno || (retorno->CodRetorno == 0 && retorno->Msg.trimmed().isEmpty()))
            std::throw_with_nested(EVizeBoleto(u"Erro: "_s, {}, e));
        throw EVizeBoleto(u"Erro: "_s + QString::number(retorno->CodRetorno) + u"\r\n"_s + retorno->Msg +
                          u"\r\n"_s);
    }
}

net::TVizeMail* TVizeBoleto::MAIL() const {
    return fMAIL.data();
}

void TVizeBoleto::SetMAIL(net::TVizeMail* value) {
    fMAIL = value;
}

void TVizeBoleto::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
                              bool EnviaPDF, const QStringList& sCC, const QStringList& Anexos,
                              const QStringList& AReplyTo) {
    Q_UNUSED(AReplyTo);
    net::TVizeMail* mail = fMAIL.data();
    if (!mail) throw EVizeBoleto(u"Componente VIZeMail não associado"_s);
    mail->Clear();
    for (const QString& endereco : net::TVizeMail::DividirEnderecos(sPara))
        mail->AddAddress(endereco, QString());
    mail->Subject = sAssunto;
    if (!sMensagem.isEmpty()) {
        if (mail->IsHTML) mail->Body = sMensagem;
        static const QRegularExpression marca(u"<[^>]*>"_s);
        // The lines are joined before the tags are removed, so a tag that begins on one line and
        // ends on the next is also stripped.
        mail->AltBody = sMensagem.join(u"\r\n"_s).remove(marca);
    }
    mail->ClearAttachments();
    if (EnviaPDF) {
        GerarPDF();
        TVizeBoletoFCClass& printout = *VIZeBoletoFC();
        // For a single title GerarPDF of the printout puts its base name back when it ends, so the
        // name of the written file has to be rebuilt here from the same base and index.
        const QString arquivo =
            printout.IndiceImprimirIndividual < 0 || !printout.CalcularNomeArquivoPDFIndividual
                ? printout.NomeArquivo()
                : printout.MontarNomeArquivoPDFIndividual(printout.NomeArquivo(),
                                                          printout.IndiceImprimirIndividual);
        mail->AddAttachment(arquivo, QFileInfo(arquivo).fileName(), true);
    } else {
        GerarHTML();
        const QString arquivo = VIZeBoletoFC()->NomeArquivo();
        mail->AddAttachment(arquivo, QFileInfo(arquivo).fileName(), true);
    }
    for (const QString& copia : sCC)
        if (!copia.trimmed().isEmpty()) mail->AddCC(copia.trimmed());
    for (const QString& anexo : Anexos)
        if (!anexo.trimmed().isEmpty())
            mail->AddAttachment(anexo.trimmed(), QFileInfo(anexo.trimmed()).fileName(), true);
    mail->Send();
}

} // namespace qelt::collection
