/*
 * Prints notes, events and free reports as tag text on the receipt printer held in PosPrinter.
 * Only printer output takes this path: PDFs and streams of a note go through TDANFCeRelatorio, and
 * event PDFs through the base class. Each printing method fetches the printer through Impressora_
 * and activates it if needed before sending anything. The text builders also work without a
 * printer and then use the column count in Opcoes.
 */
#include "printouts/danfe/VizeNFeDANFeESCPOS.h"

#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/eventos/EventoNFe.h"
#include "platform/Exception.h"
#include "printouts/danfe/DANFCeRelatorio.h"

#include <QTemporaryDir>
#include <algorithm>

namespace qelt::printouts::danfe {

using namespace qelt::fiscal::nfe;
using qelt::fiscal::teCCe;

// Turns an unset PosPrinter into an exception; the printer remains owned by whoever set it.
posprinter::TVizePosPrinter& TVizeNFeDANFeESCPOS::Impressora_() const {
    if (!PosPrinter) throw Exception("Componente PosPrinter não associado.");
    return *PosPrinter;
}

QString TVizeNFeDANFeESCPOS::GerarTexto(const TConteudoDANFE& conteudo) const {
    // Works on a copy, so the printer's column count does not overwrite the one in Opcoes.
    TOpcoesEscPos o = Opcoes;
    if (PosPrinter) o.Colunas = PosPrinter->ColunasUteis();
    return GerarTagsDANFCe(conteudo, o);
}

void TVizeNFeDANFeESCPOS::ImprimirNota(const TConteudoDANFE& conteudo, TDestino destino, QIODevice* stream) {
    if (destino == TDestino::dsImpressora) {
        posprinter::TVizePosPrinter& impressora = Impressora_();
        if (!impressora.Ativo()) impressora.Ativar();
        // The QR code beside the text needs an image, so the ppTexto model gets the plain tag
        // receipt even when the option is on.
        if (!Opcoes.QRCodeLateral || impressora.Modelo == posprinter::TPosPrinterModelo::ppTexto) {
            impressora.Imprimir(GerarTexto(conteudo), true, true, std::max(1, NumCopias));
            return;
        }
        TOpcoesEscPos o = Opcoes;
        o.Colunas = impressora.ColunasUteis();
        // The receipt is split around the image: Antes is printed above it, Depois below it.
        const TPartesDANFCeEscPos partes = PartesDANFCeEscPos(conteudo, o);
        // The width is 12 dots a column, capped at 576: 32 columns give 384, while 48 or more give
        // 576.
        const QImage imagem =
            ImagemQRCodeLateral(partes.QRCode, partes.Lateral, std::min(576, o.Colunas * 12));
        // The folder and the image in it are deleted when this object goes out of scope, so it
        // must outlive the copies loop.
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("qrcode.png"));
        // If the image cannot be made or saved, the receipt is still printed, in its plain form.
        if (imagem.isNull() || !pasta.isValid() || !imagem.save(arquivo)) {
            impressora.Imprimir(GerarTexto(conteudo), true, true, std::max(1, NumCopias));
            return;
        }
        // Text and image are separate calls, so a copy means repeating the whole sequence; a count
        // below 1 still prints once.
        for (int i = 0; i < std::max(1, NumCopias); ++i) {
            impressora.Imprimir(partes.Antes);
            impressora.ImprimirImagemArquivo(arquivo);
            impressora.Imprimir(partes.Depois);
        }
        return;
    }
    TLayoutDANFCe layout;
    // the roll the terminal says, else the one its columns fit
    const int daBobina = PosPrinter ? posprinter::ColunasDaBobina(PosPrinter->LarguraBobina) : 0;
    // A result of 0 from ColunasDaBobina means the roll is unknown and the normal font's columns
    // decide. So 0 with 48 columns picks 80 mm and 0 with 32 picks 58 mm; with no printer it is 80
    // mm.
    const bool bobina58 = daBobina > 0 ? daBobina <= 32 : PosPrinter && PosPrinter->ColunasFonteNormal <= 32;
    layout.Formato = bobina58 ? TFormatoDANFCe::fdBobina58 : TFormatoDANFCe::fdBobina80;
    layout.ItemUmaLinha = Opcoes.ItemUmaLinha;
    layout.ImprimeNomeFantasia = Opcoes.ImprimeNomeFantasia;
    TDANFCeRelatorio relatorio(conteudo, layout);
    auto impressao = relatorio.Impressao();
    Enviar(*impressao, destino, stream,
           destino == TDestino::dsPDF ? CaminhoPDF(conteudo.Chave + "-nfe.pdf") : QString());
}

// The index must lie within the loaded events.
QString TVizeNFeDANFeESCPOS::GerarTextoEvento(int indice) const {
    if (!VIZeNFe) throw Exception("Componente VIZeNFe não associado.");
    const TInfEventoCollectionItem& item = VIZeNFe->EventoNFe().Evento[indice];
    const TInfEvento& ev = item.InfEvento;
    const int colunas = PosPrinter ? PosPrinter->ColunasUteis() : Opcoes.Colunas;
    QString t = QStringLiteral("</zera></ce>");
    t += "<n>" + TInfEvento::DescricaoTipoEvento(ev.tpEvento).toUpper() + "</n>\n";
    t += QStringLiteral("<c>Não possui valor fiscal</c>\n</linha_simples></ae>");
    t += "<c>Chave: " + FormatarChaveDANFE(ev.chNFe) + "</c>\n";
    t += LinhaDuasColunas(QStringLiteral("Sequência"), QString::number(ev.nSeqEvento), colunas) + '\n';
    t += LinhaDuasColunas(QStringLiteral("Data"), ev.dhEvento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                          colunas) +
         '\n';
    // A cStat of 0 leaves the status line out.
    if (item.RetInfEvento.cStat != 0)
        t += "<c>Status: " + QString::number(item.RetInfEvento.cStat) + " - " +
             TextoSeguroEscPos(item.RetInfEvento.xMotivo) + "</c>\n";
    if (!item.RetInfEvento.nProt.isEmpty()) t += "<c>Protocolo: " + item.RetInfEvento.nProt + "</c>\n";
    t += QStringLiteral("</linha_simples>");
    // A correction letter prints its correction text; other events print a justification if they
    // have one.
    if (ev.tpEvento == teCCe)
        t += "<c>Correção: " + TextoSeguroEscPos(ev.detEvento.xCorrecao) + "</c>\n";
    else if (!ev.detEvento.xJust.isEmpty())
        t += "<c>Justificativa: " + TextoSeguroEscPos(ev.detEvento.xJust) + "</c>\n";
    if (ev.tpAmb == fiscal::taHomologacao)
        t += QStringLiteral("<c><n>EMITIDO EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL</n></c>\n");
    // A negative EspacoFinal counts as zero.
    t += QString(std::max(0, Opcoes.EspacoFinal), u'\n') + QStringLiteral("</corte_total>");
    return t;
}

// On the receipt printer each event is a receipt of its own with its own cut, and the note is not
// used.
void TVizeNFeDANFeESCPOS::ImprimirEventos(TNFe* NFe, bool pdf) {
    if (pdf) {
        TVizeDANFeBase::ImprimirEventos(NFe, pdf);
        return;
    }
    if (!VIZeNFe) throw Exception("Componente VIZeNFe não associado.");
    const int n = VIZeNFe->EventoNFe().Evento.Count();
    // Checked before the printer is touched, so an empty list does not activate it.
    if (n == 0) throw Exception("Nenhum evento para imprimir.");
    posprinter::TVizePosPrinter& impressora = Impressora_();
    if (!impressora.Ativo()) impressora.Ativar();
    for (int i = 0; i < n; ++i)
        impressora.Imprimir(GerarTextoEvento(i));
}

void TVizeNFeDANFeESCPOS::ImprimirRelatorio(const QStringList& linhas, int copias, bool cortaPapel,
                                            bool imprimeLogo) {
    posprinter::TVizePosPrinter& impressora = Impressora_();
    if (!impressora.Ativo()) impressora.Ativar();
    // IgnorarLogo overrules the caller's wish for a logo.
    QString t = imprimeLogo && !Opcoes.IgnorarLogo ? QStringLiteral("</logo>\n") : QString();
    // The last line gets its own line break before the spacing: an EspacoFinal of 3 puts four
    // breaks after it.
    t += linhas.join(u'\n') + u'\n' + QString(std::max(0, Opcoes.EspacoFinal), u'\n');
    if (cortaPapel) t += QStringLiteral("</corte_total>");
    impressora.Imprimir(t, true, true, std::max(1, copias));
}

} // namespace qelt::printouts::danfe
