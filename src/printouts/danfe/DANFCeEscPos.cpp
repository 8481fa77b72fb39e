/*
 * Writes the consumer receipt (NFC-e) as text with layout tags, and can draw the QR code with its
 * side lines as an image. PartesDANFCeEscPos makes a copy of the content with angle brackets
 * neutralised, then fills one string that it stores and clears between the parts before, around
 * and after the QR code. The middle part is also given as untagged lines plus the QR text, in the
 * form ImagemQRCodeLateral takes. GerarTagsDANFCe joins the three tagged parts into one text. No
 * printer is addressed here: the results are strings and an image.
 */
#include "printouts/danfe/DANFCeEscPos.h"

#include "platform/imagem/QRCodeImage.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qelt::printouts::danfe {

// The right text, normally an amount, is kept whole and the left one is cut or padded around it.
// With 48 columns and "10,00" on the right, 43 remain: up to 42 characters of the left text and at
// least one space.
QString LinhaDuasColunas(const QString& esquerda, const QString& direita, int colunas) {
    const int espaco = colunas - static_cast<int>(direita.size());
    // With no room for a left character and its space, the left text is dropped, and an overlong
    // right text keeps its end.
    if (espaco <= 1) return direita.right(colunas);
    return esquerda.left(espaco - 1).leftJustified(espaco, u' ') + direita;
}

// Angle brackets would be read as layout tags, so "<n>" turns into «n». Each replacement is one
// character for one, which leaves the column sums unchanged.
QString TextoSeguroEscPos(QString texto) {
    return texto.replace(u'<', QChar(0xAB)).replace(u'>', QChar(0xBB));
}

namespace {

// Every text that came from the note, made inert; the QR code is kept exact (its schema
// admits no angle brackets).
TConteudoDANFE ConteudoSeguroEscPos(TConteudoDANFE c) {
    // Works on its own copy, so the caller's content keeps the original brackets. A free text
    // field newly printed on the receipt has to join this list, or a bracket in it could change
    // the layout.
    for (QString* s : {&c.EmitFantasia, &c.EmitNome, &c.EmitCNPJ, &c.EmitIE, &c.UrlChave, &c.DestNome,
                       &c.DestDocumento, &c.DestEndereco, &c.DestBairro, &c.DestMunicipio, &c.DestUF,
                       &c.TextoTributos, &c.InformacoesComplementares, &c.Sistema, &c.Site})
        *s = TextoSeguroEscPos(*s);
    for (QString& l : c.EmitEndereco)
        l = TextoSeguroEscPos(l);
    for (TItemDANFE& it : c.Itens) {
        it.Codigo = TextoSeguroEscPos(it.Codigo);
        it.Descricao = TextoSeguroEscPos(it.Descricao);
        it.Unidade = TextoSeguroEscPos(it.Unidade);
    }
    for (TPagamentoDANFE& p : c.Pagamentos)
        p.Forma = TextoSeguroEscPos(p.Forma);
    return c;
}

QString V2EscPos(double v) {
    return FormatarValorDANFE(v, 2);
}

QString QtdEscPos(double q) {
    // Whole quantities print without decimals and others with three: 2 gives "2" and 1.5 gives
    // "1,500". The tolerance absorbs the noise of binary fractions.
    return FormatarValorDANFE(q, std::fabs(q - std::round(q)) < 1e-9 ? 0 : 3);
}

QString CondensadoEscPos(const QString& texto) {
    // An empty text gives no line at all, so callers can pass optional fields without testing them
    // first.
    return texto.isEmpty() ? QString() : "<c>" + texto + "</c>\n";
}

void ItensEscPos(QString& t, const TConteudoDANFE& c, const TOpcoesEscPos& o, int colunasC) {
    if (o.ItemUmaLinha) {
        // # code description | qty un unit total, the description cut to what is left.
        auto linha = [colunasC](const QString& num, const QString& cod, const QString& desc,
                                const QString& qtd, const QString& un, const QString& unit,
                                const QString& total) {
            // The right block takes 5 + 1 + 3 + 8 + 9 = 26 characters. On 64 condensed columns
            // that leaves 37 for the left, 11 of them for number and code and 26 for the
            // description. Padding never cuts a figure, so a longer amount widens the block and
            // shortens the description.
            const QString direita = qtd.rightJustified(5) + ' ' + un.left(3).leftJustified(3) +
                                    unit.rightJustified(8) + total.rightJustified(9);
            // The code is cut to six characters in a field of seven, which guarantees a space
            // before the description.
            const QString esquerda = num.leftJustified(4) + cod.left(6).leftJustified(7) + desc;
            return LinhaDuasColunas(esquerda, direita, colunasC);
        };
        // The heading passes through the same function as the rows, so both stay aligned if a
        // width changes.
        t +=
            CondensadoEscPos("<n>" + linha("#", "COD", "DESCRICAO", "QTD", "UN", "VL UN", "VL TOT") + "</n>");
        int n = 0;
        for (const TItemDANFE& it : c.Itens) {
            t += CondensadoEscPos(linha(QString::number(++n).rightJustified(3, '0'), it.Codigo, it.Descricao,
                                        QtdEscPos(it.Quantidade), it.Unidade, V2EscPos(it.ValorUnitario),
                                        V2EscPos(it.ValorTotal)));
            // The extra line shows both amounts even when one is zero, with the net value on the
            // right: 100 - 10 + 5 prints 95,00.
            if (o.ImprimeDescAcrescItem && (it.Desconto > 0 || it.Acrescimo > 0))
                t += CondensadoEscPos(
                    LinhaDuasColunas(QStringLiteral("    desconto -") + V2EscPos(it.Desconto) +
                                         " acréscimo +" + V2EscPos(it.Acrescimo),
                                     V2EscPos(it.ValorTotal - it.Desconto + it.Acrescimo), colunasC));
        }
    } else {
        t += CondensadoEscPos(QStringLiteral("<n>#   COD    DESCRICAO</n>"));
        t += CondensadoEscPos(
            "<n>" +
            LinhaDuasColunas(QStringLiteral("    QTD UN x VL UN"), QStringLiteral("VL TOT"), colunasC) +
            "</n>");
        int n = 0;
        for (const TItemDANFE& it : c.Itens) {
            // The row is cut to the width before the condensed tags are wrapped around it; cutting
            // afterwards could lose the closing tag.
            t += CondensadoEscPos((QString::number(++n).rightJustified(3, '0') + ' ' +
                                   it.Codigo.left(6).leftJustified(7) + it.Descricao)
                                      .left(colunasC));
            t += CondensadoEscPos(LinhaDuasColunas("    " + QtdEscPos(it.Quantidade) + ' ' + it.Unidade +
                                                       " x " + V2EscPos(it.ValorUnitario),
                                                   V2EscPos(it.ValorTotal), colunasC));
            if (o.ImprimeDescAcrescItem && (it.Desconto > 0 || it.Acrescimo > 0))
                t += CondensadoEscPos(
                    LinhaDuasColunas(QStringLiteral("    desconto -") + V2EscPos(it.Desconto) +
                                         " acréscimo +" + V2EscPos(it.Acrescimo),
                                     V2EscPos(it.ValorTotal - it.Desconto + it.Acrescimo), colunasC));
        }
    }
}

} // namespace

TPartesDANFCeEscPos PartesDANFCeEscPos(const TConteudoDANFE& conteudo, const TOpcoesEscPos& o) {
    TPartesDANFCeEscPos partes;
    // Everything printed from here on must be read from c, not from the parameter, whose texts may
    // still hold angle brackets.
    const TConteudoDANFE c = ConteudoSeguroEscPos(conteudo);
    const int colunas = o.Colunas;
    // Condensed type is reckoned at four characters in the space of three, so 48 normal columns
    // become 64. Lines inside condensed tags use this width, the others the normal one.
    const int colunasC = static_cast<int>(std::lround(colunas * 4.0 / 3.0));
    QString t = QStringLiteral("</zera></ce>");
    // Division I: the issuer.
    if (!o.IgnorarLogo) t += QStringLiteral("</logo>");
    if (o.ImprimeNomeFantasia && !c.EmitFantasia.isEmpty()) t += "<n>" + c.EmitFantasia + "</n>\n";
    t += CondensadoEscPos(c.EmitNome);
    t += CondensadoEscPos("CNPJ: " + c.EmitCNPJ + (c.EmitIE.isEmpty() ? "" : " IE: " + c.EmitIE));
    for (const QString& l : c.EmitEndereco)
        t += CondensadoEscPos(l);
    t += QStringLiteral("</linha_simples>");
    t += QStringLiteral("<c><n>Documento Auxiliar da Nota Fiscal</n></c>\n");
    t += QStringLiteral("<c><n>de Consumidor Eletrônica</n></c>\n");
    if (c.Cancelada) t += QStringLiteral("<e><n>NFC-e CANCELADA</n></e>\n");
    t += QStringLiteral("</linha_simples>");
    // Division II: the items, left out of the summary form.
    t += QStringLiteral("</ae>");
    // The summary form leaves out only the item lines. The count printed next still comes from the
    // item list, and it is the number of rows, not the sum of quantities.
    if (!c.Resumido) {
        ItensEscPos(t, c, o, colunasC);
        t += QStringLiteral("</linha_simples>");
    }
    // Division III: totals and payments.
    t += LinhaDuasColunas(QStringLiteral("Qtde. total de itens"), QString::number(c.Itens.size()), colunas) +
         '\n';
    t += LinhaDuasColunas(QStringLiteral("Valor total R$"), V2EscPos(c.vProd), colunas) + '\n';
    if (c.vDesc > 0) t += LinhaDuasColunas(QStringLiteral("Desconto R$"), V2EscPos(c.vDesc), colunas) + '\n';
    const double acrescimos = c.vOutro + c.vFrete + c.vSeg;
    if (acrescimos > 0)
        t += LinhaDuasColunas(QStringLiteral("Acréscimos R$"), V2EscPos(acrescimos), colunas) + '\n';
    // The amount due is printed as the note states it, not recalculated from the lines above.
    t += "<n>" + LinhaDuasColunas(QStringLiteral("Valor a Pagar R$"), V2EscPos(c.vNF), colunas) + "</n>\n";
    t += "<n>" +
         LinhaDuasColunas(QStringLiteral("FORMA PAGAMENTO"), QStringLiteral("VALOR PAGO R$"), colunas) +
         "</n>\n";
    for (const TPagamentoDANFE& p : c.Pagamentos)
        t += LinhaDuasColunas(p.Forma, V2EscPos(p.Valor), colunas) + '\n';
    if (c.Troco > 0) t += LinhaDuasColunas(QStringLiteral("Troco R$"), V2EscPos(c.Troco), colunas) + '\n';
    t += QStringLiteral("</linha_simples>");
    // Division IV: the query by key.
    t += QStringLiteral("</ce><n>Consulte pela Chave de Acesso em</n>\n");
    t += CondensadoEscPos(c.UrlChave);
    t += CondensadoEscPos(c.ChaveFormatada);
    t += QStringLiteral("</linha_simples>");
    // Division V: the consumer.
    if (c.TemDestinatario) {
        t += "<n>CONSUMIDOR - " + c.DestRotuloDocumento + " " + c.DestDocumento + "</n>\n";
        t += CondensadoEscPos(c.DestNome);
        QStringList end;
        // Empty address pieces are skipped so that no stray commas appear between the others.
        for (const QString& s : {c.DestEndereco, c.DestBairro, c.DestMunicipio, c.DestUF})
            if (!s.isEmpty()) end << s;
        t += CondensadoEscPos(end.join(QStringLiteral(", ")));
    } else {
        t += QStringLiteral("<n>CONSUMIDOR NÃO IDENTIFICADO</n>\n");
    }
    t += QStringLiteral("</linha_simples>");
    // The string is stored before it is cleared, because the same variable then collects the next
    // part.
    partes.Antes = t;
    t.clear();
    // Division VI: identification and protocol.
    const QString identificacao = "NFC-e nº " + c.Numero.split(u'.').join(QString()) + " Série " + c.Serie +
                                  " " + c.DataEmissao + " " + c.HoraEmissao;
    t += "<c><n>" + identificacao + "</n></c>\n";
    // From here to the QR code, each line goes both to the tagged text and, without tags, to the
    // side list. The list is meant to be drawn, so a tag would show up as text. A line added to
    // one must be added to the other.
    partes.Lateral << identificacao;
    // Keeps the two outputs in step for condensed lines; bold lines are added to both by hand.
    const auto condensada = [&t, &partes](const QString& linha) {
        t += CondensadoEscPos(linha);
        partes.Lateral << linha;
    };
    if (o.ViaConsumidor) condensada(QStringLiteral("Via Consumidor"));
    if (c.Autorizada) {
        condensada("Protocolo de autorização: " + c.NumeroProtocolo);
        condensada("Data de autorização: " + c.DataAutorizacao);
    }
    // Division VII: fiscal messages.
    if (c.Homologacao) {
        t += QStringLiteral("<c><n>EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL</n></c>\n");
        partes.Lateral << QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    }
    if (c.Contingencia) {
        t += QStringLiteral("<c><n>EMITIDA EM CONTINGÊNCIA</n></c>\n<c><n>Pendente de autorização</n></c>\n");
        partes.Lateral << QStringLiteral("EMITIDA EM CONTINGÊNCIA")
                       << QStringLiteral("Pendente de autorização");
    }
    // Division VIII: the QR code.
    condensada(QStringLiteral("Consulta via leitor de QR Code"));
    t += "<qrcode>" + c.QRCode + "</qrcode>";
    partes.Meio = t;
    // The same text goes out without its tag for callers that draw the code themselves.
    partes.QRCode = c.QRCode;
    t.clear();
    // Division IX: the taxpayer's messages.
    if (!c.TextoTributos.isEmpty() || !c.InformacoesComplementares.isEmpty()) {
        // The rule is written only when one of the two messages follows it, so an empty division
        // leaves no trace.
        t += QStringLiteral("</linha_simples></ae>");
        t += CondensadoEscPos(c.TextoTributos);
        t += CondensadoEscPos(c.InformacoesComplementares);
    }
    if (!c.Sistema.isEmpty() || !c.Site.isEmpty()) {
        t += QStringLiteral("</linha_simples></ce>");
        t += CondensadoEscPos(c.Sistema);
        t += CondensadoEscPos(c.Site);
    }
    // A negative setting counts as zero, since a string cannot have a negative length.
    t += QString(std::max(0, o.EspacoFinal), u'\n');
    t += QStringLiteral("</corte_total>");
    partes.Depois = t;
    return partes;
}

QString GerarTagsDANFCe(const TConteudoDANFE& conteudo, const TOpcoesEscPos& opcoes) {
    const TPartesDANFCeEscPos p = PartesDANFCeEscPos(conteudo, opcoes);
    return p.Antes + p.Meio + p.Depois;
}

QImage ImagemQRCodeLateral(const QString& qrcode, const QStringList& linhas, int larguraPontos) {
    // Drawn at one dot per module with no border, so the image width is the number of modules, on
    // which the sums below depend. A failed drawing ends here with a null image, which also keeps
    // the width from being a zero divisor.
    const QImage codigo = pix::DrawQRCode(qrcode, 1, 0);
    if (codigo.isNull()) return {};
    // At least 25 mm on a 203 dpi head (200 dots), in whole dots per module.
    const int porModulo = std::max(1, (200 + codigo.width() - 1) / codigo.width());
    // The division above rounds up: 57 modules give (200 + 56) / 57 = 4 dots each and a side of
    // 228.
    const int lado = codigo.width() * porModulo;
    const int margem = 8; // the quiet zone the readers need on the left
    const int xTexto = margem + lado + 12;
    // On a 576-dot head with that code the text starts at 8 + 228 + 12 = 248 and has 328 dots. The
    // minimum of 80 means that on a narrow head the image can come out wider than requested.
    const int larguraTexto = std::max(80, larguraPontos - xTexto);
    // Measuring and drawing text in Qt need a running QGuiApplication. The size is set in pixels,
    // so it does not vary with the screen resolution.
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPixelSize(17);
    const QFontMetrics fm(fonte);
    // The heights are measured first because the image needs its final size before painting. The
    // rectangle, the wrapping and the gap of 4 must match the drawing loop, or the last lines
    // could fall outside.
    int alturaTexto = 0;
    for (const QString& l : linhas)
        alturaTexto += fm.boundingRect(QRect(0, 0, larguraTexto, 10000), Qt::TextWordWrap, l).height() + 4;
    QImage img(std::max(larguraPontos, xTexto + 80), std::max(lado + 2 * margem, alturaTexto + 2 * margem),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // The scale is a whole number and the painter does not smooth by default, so the module edges
    // stay sharp.
    p.drawImage(QRect(margem, margem, lado, lado), codigo);
    p.setFont(fonte);
    p.setPen(Qt::black);
    int y = margem;
    for (const QString& l : linhas) {
        const QRect r = fm.boundingRect(QRect(0, 0, larguraTexto, 10000), Qt::TextWordWrap, l);
        p.drawText(QRect(xTexto, y, larguraTexto, r.height()), Qt::TextWordWrap | Qt::AlignLeft, l);
        y += r.height() + 4;
    }
    // Painting has to end before the image is handed to the caller.
    p.end();
    return img;
}

} // namespace qelt::printouts::danfe
