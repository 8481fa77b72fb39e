/*
 * Gathers what one boleto prints from a title, its boleto and its bank into a TDadosBoleto of
 * ready-made text, so the drawing code has no lookups or formatting of its own to do.
 * MontarDadosBoleto does the gathering; the helpers above it format dates and documents and join
 * address pieces, and FormatarLinhaDigitavel groups the typeable line. An invalid date becomes an
 * empty string and prints as a blank box. The bar code is built before the typeable line, which is
 * derived from it.
 */
#include "printouts/DadosBoleto.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Titulo.h"
#include "platform/brasil/Dinheiro.h"

#include <QLocale>

namespace qelt::printouts {

using namespace Qt::Literals::StringLiterals;
using namespace qelt::collection;

namespace {

QString DataBoleto(const QDate& d) {
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}

// The digit count picks the mask: 11 digits are a CPF, 14 a CNPJ. Any other length comes back as
// it was given, punctuation included.
QString DocumentoFormatado(const QString& documento) {
    const QString d = OnlyNumber(documento);
    if (d.size() == 11) return FormatarCPF(d);
    if (d.size() == 14) return FormatarCNPJ(d);
    return documento;
}

// Blank pieces are dropped before joining, so no separator is left dangling: an empty city with
// the state SP gives "SP", not "/SP".
QString Juntar(const QStringList& partes, const QString& separador) {
    QStringList r;
    for (const QString& p : partes)
        if (!p.trimmed().isEmpty()) r << p.trimmed();
    return r.join(separador);
}

} // namespace

QString FormatarLinhaDigitavel(const QString& linha) {
    const QString d = OnlyNumber(linha);
    // A line that already holds a space counts as grouped and is left alone. The cuts below take
    // 10 + 11 + 11 + 1 + 14 = 47 digits, so none is lost.
    if (d.size() != 47 || linha.contains(u' ')) return linha;
    return d.mid(0, 5) + u'.' + d.mid(5, 5) + u' ' + d.mid(10, 5) + u'.' + d.mid(15, 6) + u' ' +
           d.mid(21, 5) + u'.' + d.mid(26, 6) + u' ' + d.mid(32, 1) + u' ' + d.mid(33, 14);
}

TDadosBoleto MontarDadosBoleto(TVizeBoletoFCClass& impressao, TVizeTitulo& t) {
    TVizeBoleto& boleto = *t.VIZeBoleto();
    TVizeBanco& banco = boleto.Banco();
    const TVizeCedente& c = boleto.Cedente();
    TDadosBoleto d;
    d.BancoNome = banco.Nome();
    d.BancoCodigo = CampoZ(banco.Numero(), 3) + u'-' + QString::number(banco.Digito());
    impressao.CarregaLogo(d.Logo, banco.Numero());
    d.CodigoBarras = banco.MontarCodigoBarras(&t);
    d.LinhaDigitavel = FormatarLinhaDigitavel(banco.MontarLinhaDigitavel(d.CodigoBarras, &t));
    d.LocalPagamento = t.LocalPagamento.isEmpty() ? banco.LocalPagamento() : t.LocalPagamento;
    d.Vencimento = DataBoleto(t.Vencimento());
    d.Beneficiario = c.Nome;
    d.BeneficiarioDocumento = c.CNPJCPF();
    d.BeneficiarioEndereco =
        Juntar({Juntar({c.Logradouro, c.NumeroRes, c.Complemento}, u", "_s), c.Bairro,
                Juntar({c.Cidade, c.UF}, u"/"_s), c.CEP.isEmpty() ? QString() : u"CEP "_s + c.CEP},
               u" - "_s);
    d.AgenciaCodigo = banco.MontarCampoCodigoCedente(&t);
    d.DataDocumento = DataBoleto(t.DataDocumento);
    d.NumeroDocumento = t.NumeroDocumento;
    d.EspecieDoc = t.EspecieDoc;
    d.Aceite = impressao.AceiteTitulo(&t);
    d.DataProcessamento = DataBoleto(t.DataProcessamento.date());
    d.NossoNumero = banco.MontarCampoNossoNumero(&t);
    d.UsoBanco = t.UsoBanco;
    d.Carteira = banco.MontarCampoCarteira(&t);
    d.Especie = t.EspecieMod.isEmpty() ? u"R$"_s : t.EspecieMod;
    d.ValorDocumento = br::FormataReais(t.ValorDocumento());
    // Zero leaves Desconto empty and its box blank. Deducoes, MoraMulta, Acrescimos and
    // ValorCobrado are not filled here, so their boxes print blank too.
    if (t.ValorAbatimento != 0) d.Desconto = br::FormataReais(t.ValorAbatimento);
    for (const QString& i : {t.Instrucao1, t.Instrucao2, t.Instrucao3})
        if (!i.trimmed().isEmpty()) d.Instrucoes << i.trimmed();
    d.Instrucoes << t.Mensagem;
    boleto.AdicionarMensagensPadroes(&t, d.Instrucoes);
    d.Instrucoes << banco.OrientacoesBanco();
    // Runs after the last append, since empty messages may come from several sources. The forms
    // print only the first few entries, and an empty one would push out a real instruction.
    d.Instrucoes.removeAll(QString());
    d.Pagador = t.Sacado.NomeSacado;
    d.PagadorDocumento = DocumentoFormatado(t.Sacado.CNPJCPF);
    d.PagadorEndereco =
        Juntar({Juntar({t.Sacado.Logradouro, t.Sacado.Numero, t.Sacado.Complemento}, u", "_s),
                t.Sacado.Bairro, t.Sacado.CEP.isEmpty() ? QString() : u"CEP "_s + t.Sacado.CEP,
                Juntar({t.Sacado.Cidade, t.Sacado.UF}, u"/"_s)},
               u" - "_s);
    const TVizeSacadoAvalista& a = t.Sacado.SacadoAvalista;
    if (!a.NomeAvalista.isEmpty()) d.Avalista = a.NomeAvalista + u" - "_s + DocumentoFormatado(a.CNPJCPF);
    if (t.TotalParcelas() > 0) d.Parcela = u"%1/%2"_s.arg(t.Parcela()).arg(t.TotalParcelas());
    d.Detalhes = t.Detalhamento;
    for (int i = 0; i < t.ListaDadosNFe().Count(); ++i) {
        const TVizeDadosNFe& n = *t.ListaDadosNFe()[i];
        // The four values go into a single arg call, so a percent sign inside one of them is not
        // taken for a placeholder.
        d.NotasFiscais << u"NF-e %1 de %2 - R$ %3 - %4"_s.arg(n.NumNFe, DataBoleto(n.EmissaoNFe),
                                                              br::FormataReais(n.ValorNFe), n.ChaveNFe);
    }
    d.Competencia = t.Competencia;
    d.PixEmv = t.QrCode() ? t.QrCode()->emv : QString();
    d.SoftwareHouse = impressao.SoftwareHouse;
    return d;
}

} // namespace qelt::printouts
