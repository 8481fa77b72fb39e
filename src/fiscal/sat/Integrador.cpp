/*
 * Builds an integrator request from NomeComponente, NomeMetodo and the "name=value" lines in
 * parametros_, sends it through ComandoIntegrador and splits the answer at "|". The caller sets
 * the names and parameters, calls Enviar and then reads Respostas or the returned text. Enviar
 * draws the session number that goes into both the XML and the file exchange. Failures are logged
 * and then raised as EIntegradorException.
 */
#include "fiscal/sat/Integrador.h"

#include "fiscal/sat/IntegradorExcecoes.h"
#include "platform/brasil/Windows1252.h"
#include "platform/os/RelogioLoja.h"

#include <QFile>
#include <QRandomGenerator>

namespace qelt::fiscal {

TVizeIntegrador::TVizeIntegrador() : ComandoIntegrador(this) {
    gerador_.Opcoes.IdentarXML = false;
    gerador_.Opcoes.RetirarAcentos = true;
    gerador_.Opcoes.RetirarEspacos = true;
    gerador_.Opcoes.DecimalChar = u'.';
    Clear();
}

void TVizeIntegrador::Clear() {
    numeroSessao_ = 0;
    NomeMetodo.clear();
    NomeComponente.clear();
    parametros_.clear();
}

// With Homologacao an "H" goes in front: "EnviarDadosVenda" becomes "HEnviarDadosVenda".
void TVizeIntegrador::SetNomeMetodo(const QString& ANomeMetodo, bool Homologacao) {
    NomeMetodo = Homologacao ? u'H' + ANomeMetodo : ANomeMetodo;
}

int TVizeIntegrador::GerarNumeroSessao() {
    // bounded excludes its limit, so the draw is 0 to 999998.
    const int sorteado = static_cast<int>(QRandomGenerator::global()->bounded(999999));
    int numero = sorteado;
    if (OnGetNumeroSessao) OnGetNumeroSessao(numero);
    // A handler may replace the number, but a value below 1 is dropped in favour of the drawn one.
    return numero < 1 ? sorteado : numero;
}

void TVizeIntegrador::DoLog(const QString& AString) {
    // No credential leaves in clear, whichever line carries it.
    const QString linha = MascararCredenciais(AString);
    // A handler that sets tratado takes the line over and keeps it out of the file.
    bool tratado = false;
    if (OnGravarLog) OnGravarLog(linha, tratado);
    if (tratado || ArqLOG.isEmpty()) return;
    QFile f(ArqLOG);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    f.write(br::CodificarWindows1252(
        os::RelogioDoProcesso().Agora().toString(QStringLiteral("dd/MM/yy hh:mm:ss:zzz")) +
        QStringLiteral(" - ") + linha + QStringLiteral("\r\n")));
}

void TVizeIntegrador::Falhar(const QString& mensagem) {
    DoLog(QStringLiteral("EIntegradorException: ") + mensagem);
    throw EIntegradorException(mensagem);
}

QString TVizeIntegrador::Enviar(bool AdicionarNumeroSessao) {
    respostas_.clear();
    ComandoIntegrador.Clear();
    numeroSessao_ = GerarNumeroSessao();
    const QString sessao = QString::number(numeroSessao_);
    // Prepended so the session is the first parameter. It stays in parametros_ after the send, so
    // call Clear before building the next request.
    if (AdicionarNumeroSessao) parametros_.prepend(QStringLiteral("numeroSessao=") + sessao);

    gerador_.ArquivoFormatoXML.clear();
    gerador_.ListaDeAlertas.clear();
    metodo_.GerarMetodo(numeroSessao_, NomeComponente, NomeMetodo);
    for (const QString& linha : parametros_) {
        // Split at the first "=", so "a=b=c" gives name "a" and value "b=c"; a line without "=" is
        // a name with an empty value.
        const qsizetype igual = linha.indexOf(u'=');
        parametro_.GerarParametro(igual < 0 ? linha : linha.left(igual),
                                  igual < 0 ? QString() : linha.mid(igual + 1));
    }
    metodo_.FinalizarMetodo();
    const QString comando = gerador_.ArquivoFormatoXML;

    if (NomeMetodo.isEmpty()) Falhar(QStringLiteral("NomeMetodo não definido"));
    DoLog(QStringLiteral("Sessão: ") + sessao + QStringLiteral(", Dados: ") + comando);
    const QString nome =
        NomeMetodo + u'-' + os::RelogioDoProcesso().Agora().toString(QStringLiteral("yyyyMMddhhmmss"));
    QString resultado = ComandoIntegrador.EnviaComando(numeroSessao_, nome, comando);
    DoLog(QStringLiteral("Sessão: ") + sessao + QStringLiteral(", Resposta: ") + resultado);
    // The exchange's own error text, when there is one, explains the missing answer better than
    // the general message.
    if (resultado.isEmpty())
        Falhar(ErroResposta().isEmpty() ? QStringLiteral("Sem resposta do Integrador") : ErroResposta());
    // Drops a leading backslash and quote pair, which would otherwise end up in the first item of
    // respostas_.
    if (resultado.startsWith(QLatin1String("\\\""))) resultado.remove(0, 2);
    respostas_ = resultado.split(u'|');
    return resultado;
}

QString TVizeIntegrador::ConsultarNumeroSessaoIntegrador(int ANumeroSessao) {
    DoLog(QStringLiteral("ConsultarNumeroSessaoIntegrador( ") + QString::number(ANumeroSessao) +
          QStringLiteral(" )"));
    Clear();
    NomeComponente = QStringLiteral("ConsultaNumeroSessao");
    NomeMetodo = QStringLiteral("numeroSessao");
    parametros_ << QStringLiteral("numeroSessao=") + QString::number(ANumeroSessao);
    // False because the numeroSessao parameter is the session being asked about; the query itself
    // travels under a newly drawn number.
    return Enviar(false);
}

} // namespace qelt::fiscal
