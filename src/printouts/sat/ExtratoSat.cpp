/*
 * Builds the SAT coupon extracts as one tagged text, then prints that text on a receipt printer or
 * draws it on A4 pages. TextoExtratoSat and TextoExtratoCancelamentoSat join the pieces from
 * CabecalhoSat, RodapeSat and FimSat, fitted to a column count. TVizeSATExtratoESCPOS sends the
 * result to its PosPrinter, while TVizeSATExtratoA4 cuts it at the bar code and QR code tags and
 * draws text and images through desenhaA4. Both take the coupon passed in or, without one, the
 * coupon held by VIZeSAT. A change to the text or its tags therefore reaches both outputs.
 */
#include "printouts/sat/ExtratoSat.h"
#include "platform/os/GravacaoArquivo.h"

#include "platform/Exception.h"
#include "platform/report/Barras.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace qelt::printouts::sat {

namespace {

using fiscal::cfe::TCFe;
using fiscal::cfe::canc::TCFeCanc;

// Drops everything but digits, such as the letters before a key or the punctuation of a CNPJ.
QString DigitosSat(const QString& s) {
    static const QRegularExpression kNaoDigito(QStringLiteral("\\D"));
    return QString(s).remove(kNaoDigito);
}

// For printed amounts only: 1234.5 becomes 1.234,50 whatever the system's locale is. The QR code
// needs a plain decimal point and formats its total itself.
QString ValorSat(double v, int casas = 2) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', casas);
}

// The right text is kept whole and the left one is cut to make room, with at least one blank
// between them. With 48 columns and "10,00" on the right, the left part is cut to 42 characters
// and padded to 43.
QString DuasColunasSat(const QString& esquerda, const QString& direita, int colunas) {
    const int espaco = colunas - int(direita.size());
    return esquerda.left(qMax(0, espaco - 1)).leftJustified(qMax(0, espaco), u' ') + direita;
}

// Eleven digits are grouped as a CPF (3.3.3-2) and fourteen as a CNPJ (2.3.3/4-2). Any other
// length comes back as bare digits, so an empty document stays empty.
QString DocumentoSat(const QString& doc) {
    const QString d = DigitosSat(doc);
    if (d.size() == 11) return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
    if (d.size() == 14)
        return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' +
               d.mid(12, 2);
    return d;
}

// Joins key, time, total, consumer document and signature with bars, in an order the reader of the
// code depends on. An absent consumer leaves its field empty but keeps the bar, so the signature
// stays in fifth place.
QString QRCodeSat(const QString& id, const QDateTime& dhEmi, double total, const QString& doc,
                  const QString& assinatura) {
    return DigitosSat(id) + u'|' + dhEmi.toString(QStringLiteral("yyyyMMddHHmmss")) + u'|' +
           QString::number(total, 'f', 2) + u'|' + DigitosSat(doc) + u'|' + assinatura;
}

// The issuer's block, common to every extract.
QString CabecalhoSat(const TCFe& c, int colunas, bool homologacao) {
    QString t = QStringLiteral("</zera></ce>");
    if (!c.Emit.xFant.isEmpty()) t += QStringLiteral("<n>") + c.Emit.xFant + QStringLiteral("</n>\n");
    t += c.Emit.xNome + u'\n';
    const auto& e = c.Emit.EnderEmit;
    // Each separator is added together with its part, so a missing number or district leaves no
    // stray comma or dash.
    QString endereco = e.xLgr;
    if (!e.nro.isEmpty()) endereco += QStringLiteral(", ") + e.nro;
    if (!e.xCpl.isEmpty()) endereco += u' ' + e.xCpl;
    if (!e.xBairro.isEmpty()) endereco += QStringLiteral(" - ") + e.xBairro;
    if (!e.xMun.isEmpty()) endereco += QStringLiteral(" - ") + e.xMun;
    if (!endereco.trimmed().isEmpty()) t += endereco.trimmed() + u'\n';
    t += QStringLiteral("CNPJ: ") + DocumentoSat(c.Emit.CNPJ) + QStringLiteral(" IE: ") + c.Emit.IE;
    if (!c.Emit.IM.isEmpty()) t += QStringLiteral(" IM: ") + c.Emit.IM;
    t += u'\n';
    t += QStringLiteral("</linha_simples>");
    // The test mark and a full row of ">" appear only for coupons of the test environment.
    if (homologacao) {
        t += QStringLiteral("<n>= T E S T E =</n>\n");
        t += QString(colunas, u'>') + u'\n';
    }
    return t;
}

// Prints the identification of one coupon. The cancellation extract calls it twice, so everything
// specific to a coupon comes in as a parameter.
QString RodapeSat(const QString& id, int nserieSAT, const QDateTime& dhEmi, const QString& qrcode,
                  const TOpcoesExtratoSat& o) {
    QString t = QStringLiteral("</ce>");
    // The serial number is padded to nine digits: 123 prints as 000000123.
    t += QStringLiteral("<n>SAT No. ") + QString::number(nserieSAT).rightJustified(9, u'0') +
         QStringLiteral("</n>\n");
    t += dhEmi.toString(QStringLiteral("dd/MM/yyyy - HH:mm:ss")) + u'\n';
    t += QStringLiteral("<c>") + ChaveEmGruposSat(id) + QStringLiteral("</c>\n");
    // gerar looks for the code128 and qrcode tags by these exact names to draw the images;
    // renaming them here would leave the A4 extract without its codes.
    t += QStringLiteral("<code128>") + DigitosSat(id) + QStringLiteral("</code128>\n");
    t += QStringLiteral("<qrcode>") + qrcode + QStringLiteral("</qrcode>\n");
    if (!o.MsgAppQRCode.isEmpty()) t += QStringLiteral("<c>") + o.MsgAppQRCode + QStringLiteral("</c>\n");
    return t;
}

// Closes the extract with the optional contact lines and the paper cut; it must come last.
QString FimSat(const TOpcoesExtratoSat& o) {
    QString t = QStringLiteral("</linha_simples>");
    if (!o.Site.isEmpty()) t += QStringLiteral("<c>") + o.Site + QStringLiteral("</c>\n");
    if (!o.Email.isEmpty()) t += QStringLiteral("<c>") + o.Email + QStringLiteral("</c>\n");
    if (!o.Sistema.isEmpty()) t += QStringLiteral("<c>") + o.Sistema + QStringLiteral("</c>\n");
    t += QStringLiteral("</corte_total>");
    return t;
}

} // namespace

QString QRCodeExtratoSat(const TCFe& c) {
    return QRCodeSat(c.infCFe.ID, c.ide.dhEmi, double(c.Total.vCFe), c.Dest.CNPJCPF, c.ide.assinaturaQRCODE);
}

QString QRCodeExtratoCancelamentoSat(const TCFeCanc& c) {
    return QRCodeSat(c.infCFe.ID, c.ide.dhEmi, double(c.Total.vCFe), c.Dest.CNPJCPF, c.ide.assinaturaQRCODE);
}

// A key of 44 digits becomes 11 groups of four. If the length is not a multiple of four, the last
// group is shorter.
QString ChaveEmGruposSat(const QString& chave) {
    const QString d = DigitosSat(chave);
    QStringList grupos;
    for (int i = 0; i < d.size(); i += 4)
        grupos << d.mid(i, 4);
    return grupos.join(u' ');
}

// The summary form leaves out the item lines, the gross total and the subtotal adjustments, but
// keeps total, payments, notes and codes.
QString TextoExtratoSat(const TCFe& c, const TOpcoesExtratoSat& o, int colunas, bool resumido) {
    const bool homologacao = c.ide.tpAmb == fiscal::taHomologacao;
    QString t = CabecalhoSat(c, colunas, homologacao);
    t += QStringLiteral("<n>Extrato No. ") + QString::number(c.ide.nCFe).rightJustified(6, u'0') +
         QStringLiteral("</n>\n");
    t += QStringLiteral("<n>CUPOM FISCAL ELETRÔNICO - SAT</n>\n");
    t += QStringLiteral("</linha_simples></ae>");
    t += QStringLiteral("CPF/CNPJ do Consumidor: ") + DocumentoSat(c.Dest.CNPJCPF) + u'\n';
    if (!c.Dest.xNome.isEmpty()) t += QStringLiteral("Razão Social/Nome: ") + c.Dest.xNome + u'\n';
    t += QStringLiteral("</linha_simples>");
    double bruto = 0;
    if (!resumido) {
        t += QStringLiteral("<c>#|COD|DESC|QTD|UN|VL UN R$|(VL TR R$)*|VL ITEM R$</c>\n");
        t += QStringLiteral("</linha_simples>");
    }
    // The loop runs for the summary too, because the total may have to be worked out from bruto.
    for (int i = 0; i < c.Det.Count(); ++i) {
        const auto& it = c.Det[i];
        // An item without a stored value uses quantity times unit price: 2 at 3.50 gives 7.00.
        const double vItem =
            double(it.Prod.vProd) != 0 ? double(it.Prod.vProd) : it.Prod.qCom * it.Prod.vUnCom;
        bruto += vItem;
        if (resumido) continue;
        // The EAN is printed only when the option asks for it and the item has one; otherwise the
        // product's own code is used.
        const QString cod = o.ImprimeCodigoEan && !it.Prod.cEAN.isEmpty() ? it.Prod.cEAN : it.Prod.cProd;
        t += QStringLiteral("<c>") + QString::number(it.nItem).rightJustified(3, u'0') + u' ' + cod + u' ' +
             it.Prod.xProd + QStringLiteral("</c>\n");
        QString qtd = ValorSat(it.Prod.qCom, 3) + u' ' + it.Prod.uCom + QStringLiteral(" X ") +
                      ValorSat(it.Prod.vUnCom);
        if (double(it.Imposto.vItem12741) > 0)
            qtd += QStringLiteral(" (") + ValorSat(double(it.Imposto.vItem12741)) + u')';
        // Lines inside the c tag are laid out for a third more columns than normal ones: 48
        // becomes 64, and the 64 of A4 becomes 85.
        t += QStringLiteral("<c>") +
             DuasColunasSat(QStringLiteral("    ") + qtd, ValorSat(vItem), colunas + colunas / 3) +
             QStringLiteral("</c>\n");
        // The item discount is shown for information; bruto keeps the value before it.
        if (o.ImprimeDescAcrescItem && double(it.Prod.vDesc) > 0)
            t +=
                QStringLiteral("<c>") +
                DuasColunasSat(QStringLiteral("    desconto sobre item"),
                               QStringLiteral("-") + ValorSat(double(it.Prod.vDesc)), colunas + colunas / 3) +
                QStringLiteral("</c>\n");
    }
    if (!resumido) {
        t += DuasColunasSat(QStringLiteral("Total bruto de itens"), ValorSat(bruto), colunas) + u'\n';
        if (double(c.Total.DescAcrEntr.vDescSubtot) > 0)
            t += DuasColunasSat(QStringLiteral("Desconto sobre subtotal"),
                                QStringLiteral("-") + ValorSat(double(c.Total.DescAcrEntr.vDescSubtot)),
                                colunas) +
                 u'\n';
        if (double(c.Total.DescAcrEntr.vAcresSubtot) > 0)
            t += DuasColunasSat(QStringLiteral("Acréscimo sobre subtotal"),
                                ValorSat(double(c.Total.DescAcrEntr.vAcresSubtot)), colunas) +
                 u'\n';
    }
    // A stored total wins. When it is zero, the total is worked out from the items: a gross of 100
    // with a discount of 10 and a surcharge of 5 gives 95.
    const double total = double(c.Total.vCFe) != 0 ? double(c.Total.vCFe)
                                                   : bruto - double(c.Total.DescAcrEntr.vDescSubtot) +
                                                         double(c.Total.DescAcrEntr.vAcresSubtot);
    t += QStringLiteral("<n>") + DuasColunasSat(QStringLiteral("TOTAL R$"), ValorSat(total), colunas) +
         QStringLiteral("</n>\n");
    for (int i = 0; i < c.Pagto.Count(); ++i)
        t += DuasColunasSat(fiscal::CodigoMPToDesc(c.Pagto[i].cMP), ValorSat(double(c.Pagto[i].vMP)),
                            colunas) +
             u'\n';
    t += DuasColunasSat(QStringLiteral("Troco R$"), ValorSat(double(c.Pagto.vTroco)), colunas) + u'\n';
    t += QStringLiteral("</linha_simples>");
    t += QStringLiteral("OBSERVAÇÕES DO CONTRIBUINTE\n");
    if (!c.InfAdic.infCpl.isEmpty()) t += c.InfAdic.infCpl + u'\n';
    t += QStringLiteral("<c>Valor aproximado dos tributos deste cupom R$ ") +
         ValorSat(double(c.Total.vCFeLei12741)) +
         QStringLiteral("</c>\n<c>(conforme Lei Fed. 12.741/2012)</c>\n");
    // Explains the asterisk in the item heading, which the summary does not print.
    if (!resumido) t += QStringLiteral("<c>*Valor aproximado dos tributos do item</c>\n");
    t += QStringLiteral("</linha_simples>");
    t += RodapeSat(c.infCFe.ID, c.ide.nserieSAT, c.ide.dhEmi, QRCodeExtratoSat(c), o);
    t += FimSat(o);
    return t;
}

// Issuer, environment, consumer and total come from the sale; the extract number and the second
// footer come from the cancellation.
QString TextoExtratoCancelamentoSat(const TCFe& c, const TCFeCanc& canc, const TOpcoesExtratoSat& o,
                                    int colunas) {
    const bool homologacao = c.ide.tpAmb == fiscal::taHomologacao;
    QString t = CabecalhoSat(c, colunas, homologacao);
    t += QStringLiteral("<n>Extrato No. ") + QString::number(canc.ide.nCFe).rightJustified(6, u'0') +
         QStringLiteral("</n>\n");
    t += QStringLiteral("<n>CUPOM FISCAL ELETRÔNICO - SAT</n>\n<n>CANCELAMENTO</n>\n");
    t += QStringLiteral("</linha_simples>");
    t += QStringLiteral("<n>DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO</n>\n</ae>");
    t += QStringLiteral("CPF/CNPJ do Consumidor: ") + DocumentoSat(c.Dest.CNPJCPF) + u'\n';
    t += QStringLiteral("<n>") +
         DuasColunasSat(QStringLiteral("TOTAL R$"), ValorSat(double(c.Total.vCFe)), colunas) +
         QStringLiteral("</n>\n");
    // The app message is cleared for the first footer, so it appears once, under the
    // cancellation's QR code.
    TOpcoesExtratoSat semMensagem;
    semMensagem.MsgAppQRCode.clear();
    // First the codes of the cancelled sale, then below them those of the cancellation itself.
    t += RodapeSat(c.infCFe.ID, c.ide.nserieSAT, c.ide.dhEmi, QRCodeExtratoSat(c), semMensagem);
    t += QStringLiteral("</linha_simples>");
    t += QStringLiteral("<n>DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO</n>\n");
    t += RodapeSat(canc.infCFe.ID, canc.ide.nserieSAT, canc.ide.dhEmi, QRCodeExtratoCancelamentoSat(canc), o);
    t += FimSat(o);
    return t;
}

// ---- receipt printer ---------------------------------------------------------------

posprinter::TVizePosPrinter& TVizeSATExtratoESCPOS::impressora() const {
    if (!PosPrinter) throw Exception(QStringLiteral("Componente PosPrinter não associado"));
    return *PosPrinter;
}

namespace {

// The coupon passed in goes first, then the one VIZeSAT holds. The result is a reference to either
// of them, not a copy.
TCFe& CFeDoExtrato(fiscal::sat::TVizeSATExtratoClass& e, TCFe* c) {
    if (c) return *c;
    if (!e.VIZeSAT) throw Exception(QStringLiteral("Nenhum CF-e informado"));
    return e.VIZeSAT->CFe;
}

// Follows the same order as CFeDoExtrato, but for the cancellation; each of the two may come from
// a different source.
TCFeCanc& CancDoExtrato(fiscal::sat::TVizeSATExtratoClass& e, TCFeCanc* c) {
    if (c) return *c;
    if (!e.VIZeSAT) throw Exception(QStringLiteral("Nenhum CF-e de cancelamento informado"));
    return e.VIZeSAT->CFeCanc;
}

} // namespace

// The printer is fetched first, both to report a missing one before anything else and because its
// column count shapes the text.
void TVizeSATExtratoESCPOS::ImprimirExtrato(TCFe* ACFe) {
    posprinter::TVizePosPrinter& p = impressora();
    p.Imprimir(TextoExtratoSat(CFeDoExtrato(*this, ACFe), Opcoes, p.ColunasUteis(), false));
}

void TVizeSATExtratoESCPOS::ImprimirExtratoResumido(TCFe* ACFe) {
    posprinter::TVizePosPrinter& p = impressora();
    p.Imprimir(TextoExtratoSat(CFeDoExtrato(*this, ACFe), Opcoes, p.ColunasUteis(), true));
}

void TVizeSATExtratoESCPOS::ImprimirExtratoCancelamento(TCFe* ACFe, TCFeCanc* ACFeCanc) {
    posprinter::TVizePosPrinter& p = impressora();
    TCFe& c = CFeDoExtrato(*this, ACFe);
    // a cancelled coupon loaded alone prints from its cancellation's own data
    p.Imprimir(TextoExtratoCancelamentoSat(c, CancDoExtrato(*this, ACFeCanc), Opcoes, p.ColunasUteis()));
}

// ---- A4 --------------------------------------------------------------------------

namespace {

// A run of text lines followed by at most one code; an empty tipo means text only.
struct TBlocoA4 {
    QStringList linhas;
    // The tag name, code128 or qrcode, and the content to encode.
    QString tipo, dados;
};

// One A4 extract on a paged device: the PDF file or the printer.
void desenhaA4(QPagedPaintDevice& dev, const QList<TBlocoA4>& blocos, const TOpcoesExtratoSat& o,
               const QString& destino) {
    // Size and margins are set before the painter starts, since the width and height read below
    // depend on them.
    dev.setPageSize(QPageSize(QPageSize::A4));
    // The options are multiplied by ten to get millimetres: a margin of 0.5 becomes 5 mm.
    dev.setPageMargins(
        QMarginsF(o.MargemEsquerda * 10, o.MargemSuperior * 10, o.MargemDireita * 10, o.MargemInferior * 10),
        QPageLayout::Millimeter);
    QPainter p(&dev);
    // The painter stays inactive when the device cannot be opened; destino serves only this
    // message.
    if (!p.isActive()) throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + destino);
    QFont fonte(QStringLiteral("Monospace"));
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setPointSizeF(9);
    p.setFont(fonte);
    // Device units per millimetre, about 11.8 at 300 dpi, so that the codes keep their physical
    // size on both PDF and printer.
    const double mm = dev.logicalDpiX() / 25.4;
    const double largura = dev.width();
    const double altura = dev.height();
    const double linha = QFontMetricsF(fonte, &dev).height();
    double y = 0;
    // Must be called before drawing, with the height about to be used; it starts a new page and
    // resets y when that does not fit.
    auto quebra = [&](double precisa) {
        if (y + precisa > altura) {
            dev.newPage();
            y = 0;
        }
    };
    for (const TBlocoA4& b : blocos) {
        for (const QString& l : b.linhas) {
            quebra(linha);
            p.drawText(QRectF(0, y, largura, linha), Qt::AlignHCenter | Qt::AlignVCenter, l);
            y += linha;
        }
        if (b.tipo.isEmpty()) continue;
        const QImage img = report::DesenharBarras(b.tipo, b.dados, false);
        // One image pixel becomes 0.8 mm in a QR code and 0.33 mm in a bar code.
        const double modulo = (b.tipo == QLatin1String("qrcode") ? 0.8 : 0.33) * mm;
        const double w = img.width() * modulo;
        // The QR code keeps its proportions, while the bar code is stretched to a fixed height of
        // 12 mm.
        const double h = b.tipo == QLatin1String("qrcode") ? img.height() * modulo : 12 * mm;
        // The code moves to the next page whole; the extra line is split into half a line of space
        // above it and half below.
        quebra(h + linha);
        p.drawImage(QRectF((largura - w) / 2, y + linha / 2, w, h), img);
        y += h + linha;
    }
}

} // namespace

void TVizeSATExtratoA4::gerar(const QString& texto, const QString& nome) {
    // the receipt's lines, with the bar code and QR code drawn as images
    static const QRegularExpression kBarras(QStringLiteral("<(code128|qrcode)>(.*?)</\\1>\\n?"));
    // This printer object only turns tags into plain lines. Its 64 columns must match the 64 that
    // the ImprimirExtrato methods build the text with, or the columns no longer line up.
    posprinter::TVizePosPrinter visual;
    visual.ColunasFonteNormal = 64;
    QList<TBlocoA4> blocos;
    qsizetype pos = 0;
    auto it = kBarras.globalMatch(texto);
    while (it.hasNext()) {
        const auto m = it.next();
        // Each match closes a block: the text since the previous code, then the code itself.
        blocos.append(
            {visual.Visualizar(texto.mid(pos, m.capturedStart() - pos)), m.captured(1), m.captured(2)});
        pos = m.capturedEnd();
    }
    // The text after the last code becomes a block without an image.
    blocos.append({visual.Visualizar(texto.mid(pos)), {}, {}});

    // Without a configured folder the PDF goes to the system's temporary one.
    const QString pasta = PastaPDF.isEmpty() ? QDir::tempPath() : PastaPDF;
    QDir().mkpath(pasta);
    UltimoPDF = pasta + u'/' + nome + QStringLiteral(".pdf");
    {
        os::TGravacaoArquivo saida(UltimoPDF);
        {
            // The inner scope destroys the writer, which finishes the PDF, before Concluir is
            // called on the file.
            QPdfWriter pdf(&saida.Dispositivo());
            pdf.setResolution(300);
            desenhaA4(pdf, blocos, Opcoes, UltimoPDF);
        }
        saida.Concluir();
    }
    // The PDF is made every time; paper is an addition that needs a printer name.
    if (Impressora.isEmpty()) return;
    QPrinter impressora(QPrinter::HighResolution);
    if (ArquivoImpressao.isEmpty()) {
        // the terminal's port may name a device or a file rather than a printer of this
        // computer: then the extract stays the PDF it always was
        if (QPrinterInfo::printerInfo(Impressora).isNull()) {
            qInfo("Extrato A4 mantido em PDF: impressora %s não encontrada", qUtf8Printable(Impressora));
            return;
        }
        impressora.setPrinterName(Impressora);
    } else {
        // With ArquivoImpressao set, the print goes to that file and the printer is not looked up.
        impressora.setOutputFileName(ArquivoImpressao);
    }
    impressora.setDocName(nome);
    // The same blocks are laid out again, because the printer has its own resolution and page
    // area.
    desenhaA4(impressora, blocos, Opcoes, Impressora);
}

void TVizeSATExtratoA4::ImprimirExtrato(TCFe* ACFe) {
    const TCFe& c = CFeDoExtrato(*this, ACFe);
    // The file name is AD plus the digits of the key, so the full and the summary extract of one
    // coupon share a name.
    gerar(TextoExtratoSat(c, Opcoes, 64, false), QStringLiteral("AD") + DigitosSat(c.infCFe.ID));
}

void TVizeSATExtratoA4::ImprimirExtratoResumido(TCFe* ACFe) {
    const TCFe& c = CFeDoExtrato(*this, ACFe);
    gerar(TextoExtratoSat(c, Opcoes, 64, true), QStringLiteral("AD") + DigitosSat(c.infCFe.ID));
}

void TVizeSATExtratoA4::ImprimirExtratoCancelamento(TCFe* ACFe, TCFeCanc* ACFeCanc) {
    const TCFe& c = CFeDoExtrato(*this, ACFe);
    const TCFeCanc& k = CancDoExtrato(*this, ACFeCanc);
    // The cancellation's own key names this file, with the prefix ADC, which keeps it apart from
    // the extract of the sale.
    gerar(TextoExtratoCancelamentoSat(c, k, Opcoes, 64), QStringLiteral("ADC") + DigitosSat(k.infCFe.ID));
}

} // namespace qelt::printouts::sat
