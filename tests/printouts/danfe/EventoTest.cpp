// The A4 prints of correction letters, cancellations and voidings.
#include "NotaImpressa.h"

#include "fiscal/nfe/eventos/EventoNFe.h"
#include "fiscal/nfe/eventos/InutNFe.h"
#include "printouts/danfe/ConteudoDANFE.h"
#include "printouts/danfe/VizeNFeDANFeA4.h"
#include "printouts/danfe/VizeNFeDANFeESCPOS.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;
using namespace qelt::printouts::danfe;
using qelt::test::CodigosDoPDF;
using qelt::test::TextoDoPDF;
using qelt::test::TNotaImpressa;

namespace {

// Adds one event to the component together with the reply that registers it, so the prints have
// both halves without any web service call. The event refers to the note by its key.
void AdicionarEvento(TNotaImpressa& n, TpcnTpEvento tipo, int seq) {
    TInfEventoCollectionItem& item = *n.Componente.EventoNFe().Evento.New();
    TInfEvento& ev = item.InfEvento;
    ev.tpAmb = taHomologacao;
    ev.CNPJ = QStringLiteral("11222333000181");
    ev.chNFe = n.Chave;
    ev.dhEvento = QDateTime(QDate(2026, 3, 11), QTime(9, 30, 0));
    ev.tpEvento = tipo;
    ev.nSeqEvento = seq;
    ev.versaoEvento = QStringLiteral("1.00");
    // The ID is "ID", the event type, the key and the sequence padded to two digits: a first
    // correction letter gives "ID110110", the key, then "01". tpEvento is set above because
    // TipoEvento() is read here.
    ev.id = "ID" + ev.TipoEvento() + n.Chave + QString::number(seq).rightJustified(2, '0');
    // A correction letter carries the corrected text; the other branch carries a justification and
    // the protocol of the note, the same number TNotaImpressa puts in procNFe.
    if (tipo == teCCe) {
        ev.detEvento.SetxCondUso(QString());
        ev.detEvento.xCorrecao = QStringLiteral("Onde se le [peso 10 kg] leia-se peso 12 kg & volumes 2");
    } else {
        ev.detEvento.nProt = QStringLiteral("135260000123456");
        ev.detEvento.xJust = QStringLiteral("Cliente desistiu da compra apos a emissao");
    }
    item.RetInfEvento.cStat = 135;
    item.RetInfEvento.xMotivo = QStringLiteral("Evento registrado e vinculado a NF-e");
    item.RetInfEvento.nProt = QStringLiteral("135260000999999");
    // Seven seconds later than dhEvento, so a print that showed the event's own time in place of
    // the registration time would be caught.
    item.RetInfEvento.dhRegEvento = QDateTime(QDate(2026, 3, 11), QTime(9, 30, 7));
}

TEST(EventoImpresso, CorrectionLetterAndCancellationPrintOneFormEachWithTheKeyBarCode) {
    TNotaImpressa n(55);
    TVizeNFeDANFeA4 danfe;
    danfe.PathPDF = n.Pasta.filePath(QStringLiteral("eventos"));
    n.Componente.SetDANFE(&danfe);
    AdicionarEvento(n, teCCe, 1);
    AdicionarEvento(n, teCancelamento, 1);
    n.Componente.ImprimirEventoPDF();
    // Both events go into one PDF, named after the first: its ID without the "ID" prefix, plus
    // "-procEventoNFe.pdf".
    EXPECT_EQ(QFileInfo(danfe.ArquivoPDF).fileName(), "110110" + n.Chave + "01-procEventoNFe.pdf");
    const QString texto = TextoDoPDF(danfe.ArquivoPDF);
    // The issuer's name and the recipient's CNPJ are not in the event records, so finding them
    // shows that the print took them from the loaded note with the same key. The brackets and the
    // ampersand in the correction text must come through as typed.
    for (const QString& esperado :
         {QStringLiteral("CARTA DE CORREÇÃO ELETRÔNICA"), QStringLiteral("CANCELAMENTO DE NF-e"),
          QStringLiteral("Onde se le [peso 10 kg] leia-se peso 12 kg & volumes 2"),
          QStringLiteral("Cliente desistiu da compra apos a emissao"), QStringLiteral("CONDIÇÕES DE USO"),
          QStringLiteral("135 - Evento registrado e vinculado a NF-e"), QStringLiteral("135260000999999"),
          QStringLiteral("11/03/2026 09:30:07"), QStringLiteral("MERCEARIA SAO JOAO & FILHOS LTDA"),
          QStringLiteral("11.444.777/0001-61"), QStringLiteral("110110"), QStringLiteral("110111"),
          QStringLiteral("EVENTO REGISTRADO EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"),
          FormatarChaveDANFE(n.Chave)})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    // pdftotext ends each page with a form feed, so two of them mean two pages.
    EXPECT_EQ(texto.count(u'\f'), 2); // two pages
    // One symbol for each event, both with the key of the same note.
    EXPECT_EQ(CodigosDoPDF(danfe.ArquivoPDF), QStringList({"CODE-128:" + n.Chave, "CODE-128:" + n.Chave}));
}

TEST(EventoImpresso, VoidingPrintShowsTheRangeJustificationAndProtocol) {
    TNotaImpressa n(55);
    TVizeNFeDANFeA4 danfe;
    danfe.PathPDF = n.Pasta.path();
    n.Componente.SetDANFE(&danfe);
    TinutNFe& inut = n.Componente.InutNFe();
    inut.tpAmb = taHomologacao;
    inut.cUF = 35;
    inut.ano = 26;
    inut.CNPJ = QStringLiteral("11222333000181");
    inut.modelo = 55;
    inut.serie = 1;
    inut.nNFIni = 10;
    inut.nNFFin = 12;
    inut.xJust = QStringLiteral("Falha no sistema que pulou a numeracao");
    // The ID repeats the fields above at fixed widths: 35, 26, the CNPJ, 55, 001, 000000010 and
    // 000000012. Change them together, because the expected file name is this ID without its first
    // two letters.
    inut.IDInutilizacao = QStringLiteral("ID35261122233300018155001000000010000000012");
    inut.RetInutNFe.cStat = 102;
    inut.RetInutNFe.xMotivo = QStringLiteral("Inutilizacao de numero homologado");
    inut.RetInutNFe.nProt = QStringLiteral("135260000888888");
    inut.RetInutNFe.dhRecbto = QDateTime(QDate(2026, 3, 12), QTime(8, 0, 1));
    n.Componente.ImprimirInutilizacaoPDF();
    EXPECT_EQ(QFileInfo(danfe.ArquivoPDF).fileName(),
              QStringLiteral("35261122233300018155001000000010000000012-procInutNFe.pdf"));
    const QString texto = TextoDoPDF(danfe.ArquivoPDF);
    for (const QString& esperado :
         {QStringLiteral("INUTILIZAÇÃO DE NUMERAÇÃO DA NF-e"), QStringLiteral("NÚMERO INICIAL"),
          QStringLiteral("Falha no sistema que pulou a numeracao"),
          QStringLiteral("102 - Inutilizacao de numero homologado"), QStringLiteral("135260000888888"),
          QStringLiteral("12/03/2026 08:00:01"), QStringLiteral("11.222.333/0001-81"),
          QStringLiteral("2 - HOMOLOGAÇÃO"),
          QStringLiteral("INUTILIZAÇÃO EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL")})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    // The -layout option pads columns with a varying number of blanks. Squeezing them to one lets
    // the whole row be matched: state (35 shown as SP), year, model, series, first and last
    // number.
    const QString compacto = texto.simplified();
    EXPECT_TRUE(compacto.contains(QStringLiteral("SP 26 55 1 10 12"))) << compacto.toStdString();
}

TEST(EventoImpresso, NoEventOrNoComponentIsRefused) {
    TNotaImpressa n(55);
    TVizeNFeDANFeA4 danfe;
    n.Componente.SetDANFE(&danfe);
    // The note is loaded and the printout linked, so the empty event list is the one thing left to
    // refuse.
    EXPECT_THROW(n.Componente.ImprimirEventoPDF(), qelt::Exception);
    // The opposite case: a printout that was never linked to a component has no voiding to read.
    TVizeNFeDANFeA4 solto;
    EXPECT_THROW(solto.ImprimirINUTILIZACAOPDF(), qelt::Exception);
}

TEST(EventoImpresso, ReceiptPrinterPrintsTheEventOnItsRollAndItsPdfOnA4) {
    TNotaImpressa n(65);
    qelt::posprinter::TVizePosPrinter impressora;
    impressora.Modelo = qelt::posprinter::TPosPrinterModelo::ppEscPosEpson;
    impressora.ColunasFonteNormal = 42;
    // The port is a plain file in the temporary folder, so what would go to the printer can be
    // read back byte by byte.
    impressora.Porta = n.Pasta.filePath(QStringLiteral("impressora.bin"));
    TVizeNFeDANFeESCPOS escpos;
    escpos.PosPrinter = &impressora;
    escpos.PathPDF = n.Pasta.path();
    n.Componente.SetDANFE(&escpos);
    AdicionarEvento(n, teCancelamento, 1);
    n.Componente.ImprimirEvento();
    QFile porta(impressora.Porta);
    ASSERT_TRUE(porta.open(QIODevice::ReadOnly));
    const QByteArray bytes = porta.readAll();
    // Exact equality shows that nothing but the text of the event at index 0 reached the port.
    // Both sides come from the same generator, so the two checks below look for the actual
    // content.
    EXPECT_EQ(bytes, impressora.GerarBytes(escpos.GerarTextoEvento(0)));
    EXPECT_TRUE(bytes.contains("Cliente desistiu da compra apos a emissao"));
    EXPECT_TRUE(bytes.contains("135260000999999"));
    // The same receipt printout produces the PDF too, and its text can be extracted like that of
    // the A4 class.
    n.Componente.ImprimirEventoPDF();
    EXPECT_TRUE(TextoDoPDF(escpos.ArquivoPDF).contains(QStringLiteral("CANCELAMENTO DE NF-e")));
}

} // namespace
