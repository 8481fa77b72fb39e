/*
 * Turns notes, events and number voidings into printouts and sends each to a printer, a PDF file
 * or a stream. The public print methods only choose flags and a destination; ImprimirNotas then
 * picks the notes, Conteudo gathers their data and the subclass's ImprimirNota lays them out.
 * Events and voidings are laid out here with TRelatorioEventos. Enviar handles the destination for
 * these reports and for the subclasses. VIZeNFe must be set before any print that is not given its
 * own note, and before event and voiding prints in any case.
 */
#include "printouts/danfe/VizeDANFeBase.h"

#include "fiscal/nfe/NotaFiscal.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/eventos/EventoNFe.h"
#include "fiscal/nfe/eventos/InutNFe.h"
#include "fiscal/nfe/modelo/NFe.h"
#include "platform/Exception.h"
#include "platform/brasil/Texto.h"
#include "platform/os/Os.h"
#include "printouts/danfe/EventoRelatorio.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace qelt::printouts::danfe {

using namespace qelt::fiscal::nfe;

namespace {
// Called before VIZeNFe is dereferenced, so that a missing component gives a readable error.
void ExigirVIZeNFe(const TVizeNFe* componente) {
    if (!componente) throw Exception("Componente VIZeNFe não associado.");
}
} // namespace

// The cancelled mark is a parameter and not read from Cancelada, so that ImprimirDANFECancelado
// can force it and event prints can leave it out.
TConteudoDANFE TVizeDANFeBase::Conteudo(const TNFe& NFe, bool resumido, bool cancelada) const {
    TOpcoesDANFE o;
    // A logo path that does not exist counts as no logo.
    o.Logo = Logo.isEmpty() || !QFileInfo::exists(Logo) ? QString() : Logo;
    o.Sistema = Sistema;
    o.Site = Site;
    o.Margens = Margens;
    o.Casas = Casas;
    o.vTribFed = vTribFed;
    o.vTribEst = vTribEst;
    o.vTribMun = vTribMun;
    o.Cancelada = cancelada;
    o.Resumido = resumido;
    return MontarConteudoDANFE(NFe, o);
}

// Returns pointers that still belong to the caller or to the component's list, so they hold only
// while that list is unchanged. An empty list gives an empty result, and then nothing is printed.
std::vector<const TNFe*> TVizeDANFeBase::Notas(TNFe* NFe) const {
    if (NFe) return {NFe};
    ExigirVIZeNFe(VIZeNFe);
    std::vector<const TNFe*> notas;
    for (int i = 0; i < VIZeNFe->NotasFiscais().Count(); ++i)
        notas.push_back(&VIZeNFe->NotasFiscais()[i].NFe());
    return notas;
}

// Has a side effect: it creates the folder, so callers ask for the path only when a PDF file is
// really wanted.
QString TVizeDANFeBase::CaminhoPDF(const QString& nome) const {
    // a relative folder (as the settings keep them) lies beside the program
    const QString pasta = PathPDF.trimmed().isEmpty() ? QDir::currentPath() : os::NaPastaDoPrograma(PathPDF);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(pasta)) throw Exception("Não foi possível criar a pasta " + pasta);
    return QDir(pasta).filePath(nome);
}

// The caller must pass a non-null stream for dsStream; arquivoPDF is read only for dsPDF.
void TVizeDANFeBase::Enviar(TImpressao& impressao, TDestino destino, QIODevice* stream,
                            const QString& arquivoPDF) {
    switch (destino) {
    case TDestino::dsImpressora:
        // The preview takes the place of printing, so Impressora and NumCopias do not apply to it.
        if (MostraPreview)
            impressao.Visualizar();
        else
            impressao.Imprimir(Impressora, NumCopias);
        break;
    case TDestino::dsPDF:
        impressao.GerarPDF(arquivoPDF);
        // Set after GerarPDF returns, so an exception leaves the previous path in place.
        ArquivoPDF = arquivoPDF;
        break;
    case TDestino::dsStream:
        impressao.GerarPDF(*stream);
        break;
    }
}

// With dsPDF each note goes through ImprimirNota on its own, and ArquivoPDF ends up naming the
// last file.
void TVizeDANFeBase::ImprimirNotas(TNFe* NFe, bool resumido, bool cancelada, TDestino destino,
                                   QIODevice* stream) {
    const std::vector<const TNFe*> notas = Notas(NFe);
    for (const TNFe* n : notas) {
        ImprimirNota(Conteudo(*n, resumido, cancelada), destino, stream);
        if (destino == TDestino::dsStream) break; // one PDF document per stream
    }
}

// Cancelada is read but not reset, so it stays in force until the caller changes it.
void TVizeDANFeBase::ImprimirDANFE(TNFe* NFe) {
    ImprimirNotas(NFe, false, Cancelada, TDestino::dsImpressora, nullptr);
}

void TVizeDANFeBase::ImprimirDANFECancelado(TNFe* NFe) {
    ImprimirNotas(NFe, false, true, TDestino::dsImpressora, nullptr);
}

void TVizeDANFeBase::ImprimirDANFEResumido(TNFe* NFe) {
    ImprimirNotas(NFe, true, Cancelada, TDestino::dsImpressora, nullptr);
}

void TVizeDANFeBase::ImprimirDANFEPDF(TNFe* NFe) {
    ImprimirNotas(NFe, false, Cancelada, TDestino::dsPDF, nullptr);
}

// With no note given, the first loaded one is written to the stream.
void TVizeDANFeBase::ImprimirDANFEPDF(QIODevice& Stream, TNFe* NFe) {
    ImprimirNotas(NFe, false, Cancelada, TDestino::dsStream, &Stream);
}

void TVizeDANFeBase::ImprimirDANFEResumidoPDF(TNFe* NFe) {
    ImprimirNotas(NFe, true, Cancelada, TDestino::dsPDF, nullptr);
}

void TVizeDANFeBase::ImprimirDANFEResumidoPDF(QIODevice& Stream, TNFe* NFe) {
    ImprimirNotas(NFe, true, Cancelada, TDestino::dsStream, &Stream);
}

// All loaded events go into one report, each with the content of its note when one is found.
void TVizeDANFeBase::ImprimirEventos(TNFe* NFe, bool pdf) {
    ExigirVIZeNFe(VIZeNFe);
    const TInfEventoCollection& eventos = VIZeNFe->EventoNFe().Evento;
    if (eventos.Count() == 0) throw Exception("Nenhum evento para imprimir.");
    TRelatorioEventos relatorio(TRelatorioEventos::TTipo::trEvento);
    for (int i = 0; i < eventos.Count(); ++i) {
        const TInfEvento& ev = eventos[i].InfEvento;
        // The note of the event: the one given, or the loaded one with the event's key.
        const TNFe* nota = NFe;
        // Without a break, the last loaded note with a matching key wins.
        if (!nota)
            for (int j = 0; j < VIZeNFe->NotasFiscais().Count(); ++j) {
                const TNFe& n = VIZeNFe->NotasFiscais()[j].NFe();
                // Comparing digits only lets a key with a letter prefix match the bare one.
                if (br::SomenteDigitos(n.infNFe.ID) == br::SomenteDigitos(ev.chNFe)) nota = &n;
            }
        std::optional<TConteudoDANFE> conteudo;
        // Both flags are false: the event print ignores Cancelada.
        if (nota) conteudo = Conteudo(*nota, false, false);
        // The note's content is optional; an event without one passes null.
        relatorio.AdicionarEvento(eventos[i], conteudo ? &*conteudo : nullptr);
    }
    // The first event names the file for the whole report.
    const TInfEvento& primeiro = eventos[0].InfEvento;
    QString id = br::SomenteDigitos(primeiro.id);
    // Without an id the name is built from type, key and sequence, where sequence 1 becomes 01.
    if (id.isEmpty())
        id = primeiro.TipoEvento() + br::SomenteDigitos(primeiro.chNFe) +
             QString::number(primeiro.nSeqEvento).rightJustified(2, '0');
    // The report stays in scope until Enviar returns, since a TImpressao may hold just a reference
    // to it.
    auto impressao = relatorio.Impressao();
    Enviar(*impressao, pdf ? TDestino::dsPDF : TDestino::dsImpressora, nullptr,
           pdf ? CaminhoPDF(id + "-procEventoNFe.pdf") : QString());
}

void TVizeDANFeBase::ImprimirInutilizacao(bool pdf) {
    ExigirVIZeNFe(VIZeNFe);
    const TinutNFe& inut = VIZeNFe->InutNFe();
    TRelatorioEventos relatorio(TRelatorioEventos::TTipo::trInutilizacao);
    relatorio.AdicionarInutilizacao(inut);
    QString id = br::SomenteDigitos(inut.IDInutilizacao);
    // Falls back to the id in the reply when the request has none.
    if (id.isEmpty()) id = br::SomenteDigitos(inut.RetInutNFe.Id);
    auto impressao = relatorio.Impressao();
    Enviar(*impressao, pdf ? TDestino::dsPDF : TDestino::dsImpressora, nullptr,
           pdf ? CaminhoPDF(id + "-procInutNFe.pdf") : QString());
}

void TVizeDANFeBase::ImprimirEVENTO(TNFe* NFe) {
    ImprimirEventos(NFe, false);
}

void TVizeDANFeBase::ImprimirEVENTOPDF(TNFe* NFe) {
    ImprimirEventos(NFe, true);
}

// The note is ignored: the data comes from the component's InutNFe.
void TVizeDANFeBase::ImprimirINUTILIZACAO(TNFe*) {
    ImprimirInutilizacao(false);
}

void TVizeDANFeBase::ImprimirINUTILIZACAOPDF(TNFe*) {
    ImprimirInutilizacao(true);
}

} // namespace qelt::printouts::danfe
