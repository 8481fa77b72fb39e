// The operations of the NF-e component: sending, querying, cancelling, correcting and
// voiding notes, events, CSC administration, distribution, event printing and mail.
#include "fiscal/core/dfe/LeituraEventoDFe.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/eventos/EventoNFe.h"
#include "fiscal/nfe/eventos/InutNFe.h"
#include "fiscal/nfe/ws/WebServices.h"

#include <QBuffer>

namespace qelt::fiscal::nfe {

namespace {

// The limit is inclusive: 50 notes pass and 51 raise. The message in confereLote spells out the 50
// as text, so the two must change together.
constexpr int kMaximoNotasEnvio = 50;
// Inclusive as well: 20 events pass. The text passed by EnviarEvento repeats the number.
constexpr int kMaximoEventosEnvio = 20;

} // namespace

// Logs first, then throws whatever the log call does with tratado, which is not read afterwards.
// Callers count on it not returning: EnviarEvento uses its note pointer right after such a call.
void TVizeNFe::GerarExceptionSempre(const QString& Msg) {
    bool tratado = false;
    FazerLog(QStringLiteral("ERRO: ") + Msg, tratado);
    throw EVizeDFeException(Msg);
}

// The second test covers a GerarException that returns normally, so the dereference is reached
// only with a DANFE associated.
TVizeDFeDANFeReport& TVizeNFe::DANFEExigido() {
    if (!DANFE()) GerarException(QStringLiteral("Componente DANFE não associado."));
    if (!DANFE()) throw EVizeDFeException(QStringLiteral("Componente DANFE não associado."));
    return *DANFE();
}

// Both services are cleared before the size is checked, so a batch refused for its size has
// already dropped the results of the previous sending.
void TVizeNFe::confereLote() {
    WebServices().Enviar().Clear();
    WebServices().Retorno().Clear();
    ConferirTamanhoLote(NotasFiscais().Count(), kMaximoNotasEnvio, QStringLiteral("Nenhuma NF-e adicionada"),
                        QStringLiteral("NF-e transmitidas (máximo de 50 NF-e)"));
}

// The texts are fragments of a sentence: vazio is followed by " ao Lote", and excedido stands
// between "Conjunto de " and " excedido". With n = 51 and maximo = 50 the message ends in
// "Quantidade atual: 51".
void TVizeNFe::ConferirTamanhoLote(int n, int maximo, const QString& vazio, const QString& excedido) {
    if (n <= 0) GerarExceptionSempre(QStringLiteral("ERRO: ") + vazio + QStringLiteral(" ao Lote"));
    if (n > maximo)
        GerarExceptionSempre(QStringLiteral("ERRO: Conjunto de ") + excedido +
                             QStringLiteral(" excedido. Quantidade atual: ") + QString::number(n));
}

// Neither signs nor validates: the loaded notes go out as they stand, so the caller must have
// signed them already.
bool TVizeNFe::EnviarAssinadas(const QString& ALote, bool ASincrono, bool AZipado) {
    confereLote();
    return WebServices().Envia(ALote, ASincrono, AZipado);
}

bool TVizeNFe::Enviar(const QString& ALote, bool Imprimir, bool ASincrono, bool AZipado) {
    confereLote();
    // Signing comes before validation, so that what is validated is the signed note that will be
    // sent.
    NotasFiscais().Assinar();
    NotasFiscais().Validar();
    const bool resultado = WebServices().Envia(ALote, ASincrono, AZipado);
    // Printing does not depend on resultado: each note is judged by its own Confirmada, so the
    // confirmed notes of a partly refused batch are still printed. Without a DANFE the step is
    // skipped and nothing is raised.
    if (Imprimir && DANFE())
        for (int i = 0; i < NotasFiscais().Count(); ++i)
            if (NotasFiscais()[i].Confirmada()) NotasFiscais()[i].Imprimir();
    return resultado;
}

bool TVizeNFe::Enviar(std::int64_t ALote, bool Imprimir, bool ASincrono, bool AZipado) {
    return Enviar(QString::number(ALote), Imprimir, ASincrono, AZipado);
}

bool TVizeNFe::Consultar(const QString& AChave, bool AExtrairEventos) {
    TNFeConsulta& consulta = WebServices().Consulta();
    if (NotasFiscais().Count() == 0 && AChave.isEmpty())
        GerarException(QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!"));
    // A key given takes precedence over the loaded notes: they are dropped from the component and
    // only that key is queried. Without a key, the loop below queries the loaded notes one by one
    // and keeps them.
    if (!AChave.isEmpty()) {
        NotasFiscais().Clear();
        consulta.SetNFeChave(AChave);
        consulta.ExtrairEventos = AExtrairEventos;
        consulta.Executar();
        return true;
    }
    for (int i = 0; i < NotasFiscais().Count(); ++i) {
        consulta.SetNFeChave(NotasFiscais()[i].NumID());
        consulta.ExtrairEventos = AExtrairEventos;
        consulta.Executar();
    }
    return true;
}

// Cancels the loaded notes one at a time, each through a query for its protocol, a batch of a
// single event and a check of the event's own status.
bool TVizeNFe::Cancelamento(const QString& AJustificativa, int ALote) {
    if (NotasFiscais().Count() == 0)
        GerarException(QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica Informada!"));
    TNFeConsulta& consulta = WebServices().Consulta();
    for (int i = 0; i < NotasFiscais().Count(); ++i) {
        NotaFiscal& nota = NotasFiscais()[i];
        const QString chave = nota.NumID();
        consulta.SetNFeChave(chave);
        // The query must come first, because the protocol put in the event below is the one it
        // brings back.
        if (!consulta.Executar()) GerarExceptionSempre(consulta.Msg());

        // Emptying the shared batch leaves exactly one event in it, which is why index 0 below is
        // always this note's event.
        EventoNFe().Evento.Clear();
        TInfEvento& ev = EventoNFe().Evento.New()->InfEvento;
        ev.CNPJ = nota.NFe().Emit.CNPJCPF;
        // The access key begins with the UF code, so a key starting with "35" gives organ 35.
        ev.SetcOrgao(chave.left(2).toInt());
        ev.dhEvento = Relogio();
        ev.tpEvento = teCancelamento;
        ev.chNFe = chave;
        ev.detEvento.nProt = consulta.Protocolo();
        ev.detEvento.xJust = AJustificativa;
        // Looks for the reason from the most specific place to the most general: the event's own
        // reply, the first event of the service's return, then the reason of the whole batch. The
        // first text that is not empty wins.
        auto motivoDoEvento = [this] {
            const TRetEventoNFe& ret = WebServices().EnvEvento().EventoRetorno();
            QString motivo =
                EventoNFe().Evento.Count() > 0 ? EventoNFe().Evento[0].RetInfEvento.xMotivo : QString();
            if (motivo.isEmpty() && ret.retEvento.Count() > 0) motivo = ret.retEvento[0].RetInfEvento.xMotivo;
            if (motivo.isEmpty()) motivo = ret.xMotivo;
            return motivo;
        };
        // A timeout is passed on unchanged, so the caller can tell it from a refusal. Its handler
        // must stay ahead of the general one, which would otherwise replace it with a reason text.
        try {
            EnviarEvento(ALote);
        } catch (const EVizeDFeExceptionTimeOut&) {
            throw;
        } catch (const std::exception&) {
            const QString motivo = motivoDoEvento();
            // With no reason found, the original exception goes on with its own type and message;
            // otherwise the reason replaces it.
            if (motivo.isEmpty()) throw;
            GerarExceptionSempre(motivo);
        }
        // A processed batch whose cancellation was refused is no cancellation.
        const int cStat = EventoNFe().Evento[0].RetInfEvento.cStat;
        // Any status other than these three raises, including a 0, and ends the loop. If the
        // second of three notes is refused, the first stays cancelled and the third is not sent.
        if (cStat != 135 && cStat != 136 && cStat != 155) GerarExceptionSempre(motivoDoEvento());
    }
    return true;
}

// Copies the letter's events into the shared EventoNFe batch, replacing what it held. EnviarEvento
// then completes the copies, so the values it fills in do not reach the letter itself.
bool TVizeNFe::EnviarCartaCorrecao(int idLote) {
    EventoNFe().Evento.Clear();
    const TEventoNFe& cce = CartaCorrecao().CCe();
    for (int i = 0; i < cce.Evento.Count(); ++i) {
        const TInfEvento& origem = cce.Evento[i].InfEvento;
        TInfEvento& ev = EventoNFe().Evento.New()->InfEvento;
        CopiarCabecalhoEventoDFe(origem, ev);
        ev.id = origem.id;
        ev.chNFe = origem.chNFe;
        ev.detEvento.versao = origem.detEvento.versao;
        ev.detEvento.descEvento = origem.detEvento.descEvento;
        ev.detEvento.SetxCondUso(origem.detEvento.xCondUso());
        ev.detEvento.xCorrecao = origem.detEvento.xCorrecao;
        // Assigned after the header is copied, so the type is teCCe whatever the source event
        // carried.
        ev.tpEvento = teCCe;
    }
    return EnviarEvento(idLote);
}

// Completes the events of the shared batch in place, then sends them. With no note loaded only the
// sequence and the environment are filled, so the caller must supply key, CNPJ and protocol.
bool TVizeNFe::EnviarEvento(std::int64_t idLote) {
    TEventoNFe& lote = EventoNFe();
    const int n = lote.Evento.Count();
    ConferirTamanhoLote(n, kMaximoEventosEnvio, QStringLiteral("Nenhum Evento adicionado"),
                        QStringLiteral("Eventos transmitidos (máximo de 20)"));
    TNFeEnvEvento& servico = WebServices().EnvEvento();
    servico.idLote = idLote;
    for (int i = 0; i < n; ++i) {
        TInfEvento& ev = lote.Evento[i].InfEvento;
        // Zero means not set and becomes 1; a sequence given by the caller is kept.
        if (ev.nSeqEvento == 0) ev.nSeqEvento = 1;
        // The configured environment overwrites whatever the event had.
        ev.tpAmb = Configuracoes().WebServices().Ambiente;
        if (NotasFiscais().Count() == 0) continue;
        // Comparing digits only lets a key written with a prefix or separators match the note's
        // NumID. An event without any digit in its key is taken to belong to the first loaded
        // note.
        const QString chave = SomenteDigitos(ev.chNFe);
        NotaFiscal* nota = nullptr;
        if (chave.isEmpty()) {
            nota = &NotasFiscais()[0];
        } else {
            for (int j = 0; j < NotasFiscais().Count() && !nota; ++j)
                if (NotasFiscais()[j].NumID() == chave) nota = &NotasFiscais()[j];
            // Once notes are loaded, each event with a key must match one of them. The check runs
            // before the service is called, so one stray key stops the whole batch.
            if (!nota)
                GerarExceptionSempre(QStringLiteral("Não existe NFe com a chave [") + chave +
                                     QStringLiteral("] carregada"));
        }
        if (ev.CNPJ.trimmed().isEmpty()) ev.CNPJ = nota->NFe().Emit.CNPJCPF;
        if (chave.isEmpty()) ev.chNFe = nota->NumID();
        // The protocol is sought in order of cost: the event's own, the one stored with the note,
        // and last a query to the service. The query uses ev.chNFe, which is why the key is filled
        // in before this.
        if (ev.tpEvento == teCancelamento && ev.detEvento.nProt.trimmed().isEmpty()) {
            ev.detEvento.nProt = nota->NFe().procNFe.nProt;
            if (ev.detEvento.nProt.trimmed().isEmpty()) {
                TNFeConsulta& consulta = WebServices().Consulta();
                consulta.SetNFeChave(ev.chNFe);
                if (!consulta.Executar()) GerarExceptionSempre(consulta.Msg());
                ev.detEvento.nProt = consulta.Protocolo();
            }
        }
    }
    if (!servico.Executar()) GerarExceptionSempre(servico.Msg());
    return true;
}

bool TVizeNFe::Inutilizar(const QString& ACNPJ, const QString& AJustificativa, int AAno, int ASerie,
                          int ANumInicial, int ANumFinal) {
    // The document model comes from the configuration, not from the caller, so it must be set to
    // the model of the range being voided.
    WebServices().Inutiliza(ACNPJ, AJustificativa, AAno, Configuracoes().Geral().ModeloDFCodigo(), ASerie,
                            ANumInicial, ANumFinal);
    return true;
}

// All four fields of the shared service object are assigned on each call, so none keeps the value
// of an earlier one.
bool TVizeNFe::AdministrarCSC(const QString& ARaizCNPJ, TpcnIndOperacao AIndOP, int AIdCSC,
                              const QString& ACodigoCSC) {
    TAdministrarCSCNFCe& servico = WebServices().AdministrarCSCNFCe();
    servico.RaizCNPJ = ARaizCNPJ;
    servico.indOP = AIndOP;
    servico.idCsc = AIdCSC;
    servico.codigoCsc = ACodigoCSC;
    if (!servico.Executar()) GerarExceptionSempre(servico.Msg());
    return true;
}

bool TVizeNFe::DistribuicaoDFe(int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU,
                               const QString& ANSU, const QString& AchNFe) {
    TDistribuicaoDFe& servico = WebServices().DistribuicaoDFe();
    servico.cUFAutor = AcUFAutor;
    servico.CNPJCPF = ACNPJCPF;
    servico.ultNSU = AultNSU;
    servico.NSU = ANSU;
    servico.chNFe = AchNFe;
    if (!servico.Executar()) GerarExceptionSempre(servico.Msg());
    return true;
}

// The empty strings matter: they overwrite an NSU or key that an earlier call left in the shared
// service object. The two variants below do the same for their own search.
bool TVizeNFe::DistribuicaoDFePorUltNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU) {
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, AultNSU, QString(), QString());
}

bool TVizeNFe::DistribuicaoDFePorNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& ANSU) {
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, QString(), ANSU, QString());
}

bool TVizeNFe::DistribuicaoDFePorChaveNFe(int AcUFAutor, const QString& ACNPJCPF, const QString& AchNFe) {
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, QString(), QString(), AchNFe);
}

void TVizeNFe::ImprimirEvento() {
    DANFEExigido().ImprimirEVENTO();
}

void TVizeNFe::ImprimirEventoPDF() {
    DANFEExigido().ImprimirEVENTOPDF();
}

void TVizeNFe::ImprimirInutilizacao() {
    DANFEExigido().ImprimirINUTILIZACAO();
}

void TVizeNFe::ImprimirInutilizacaoPDF() {
    DANFEExigido().ImprimirINUTILIZACAOPDF();
}

void TVizeNFe::GravarStream(QIODevice& AStream) {
    // An XmlEnvio already filled is written as it is; it is generated only when empty.
    if (EventoNFe().XmlEnvio.isEmpty()) EventoNFe().GerarXml();
    // A QBuffer ignores setData while it is open, hence the close first. Its old content is
    // discarded, while other devices are written at their current position and must already be
    // open for writing.
    if (auto* b = qobject_cast<QBuffer*>(&AStream)) {
        b->close();
        b->setData(QByteArray());
        b->open(QIODevice::ReadWrite);
    }
    AStream.write(EventoNFe().XmlEnvio.toUtf8());
}

void TVizeNFe::EnviarEmailEvento(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
                                 const QStringList& sCC, const QStringList& Anexos,
                                 const QStringList& sReplyTo) {
    QStringList anexos = Anexos;
    QBuffer xml;
    xml.open(QIODevice::ReadWrite);
    GravarStream(xml);
    // Must run before ArquivoPDF is read below. It also raises when no DANFE is associated, so the
    // pointer used on the next line is not null.
    ImprimirEventoPDF();
    anexos << DANFE()->ArquivoPDF;
    // The name comes from the first event, even when the batch has several: an id "ID110111..."
    // gives "110111...-procEventoNFe.xml".
    const QString nome = EventoNFe().Evento.Count() > 0 ? SomenteDigitos(EventoNFe().Evento[0].InfEvento.id) +
                                                              QStringLiteral("-procEventoNFe.xml")
                                                        : QStringLiteral("-procEventoNFe.xml");
    const QByteArray dados = xml.data();
    EnviarEmail(sPara, sAssunto, &sMensagem, &sCC, &anexos, &dados, nome, &sReplyTo, nullptr);
}

} // namespace qelt::fiscal::nfe
