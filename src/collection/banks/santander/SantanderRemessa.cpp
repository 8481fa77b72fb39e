// Santander remittances: CNAB 240 (headers, segments P, Q, R, Y, S, trailers) and CNAB 400
// (header, detail 1, messages 2, PIX 8, trailer).
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"
#include "collection/banks/santander/BancoSantander.h"

#include <cmath>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// By the order of the key kinds: none, e-mail, CPF, CNPJ, phone, random.
QString TipoChaveSantander(TVizePIXTipoChave tipo) {
    static const char kCodigos[] = " 41235";
    // The position in the string is the value of the key kind, so CNPJ, value 3, gives '2'. No
    // key, or a value outside 0 to 5, gives a blank.
    return QString(QChar::fromLatin1(tipo >= 0 && tipo < 6 ? kCodigos[tipo] : ' '));
}

QString CodigoCarteiraSantander(const TVizeCedente& c, const QString& carteira) {
    const bool c101 = carteira == u"101" || carteira == u"005";
    // This case must precede the next, since both match the same carteiras: 101 gives "1" when the
    // bank issues the boleto and "5" otherwise.
    if (c101 && c.ResponEmissao == tbBancoEmite) return u"1"_s;
    if (c101) return u"5"_s;
    if (carteira == u"201" || carteira == u"006") return u"6"_s;
    if (carteira == u"102" || carteira == u"004") return u"4"_s;
    // Other values give their first character, so a title that holds plain "5" keeps it whoever
    // issues the boleto. An empty carteira gives "0".
    return carteira.isEmpty() ? u"0"_s : carteira.left(1);
}

} // namespace

QString TVizeBancoSantander::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const bool registro = comando == u"01";
    const bool comPix = c.PIX.TipoChavePIX != tchNenhuma;
    // The running count keeps files that mix commands or fines numbered 1..n.
    auto segmento = [&](QStringView chave) {
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(ATitulo));
        // Creating a segment uses up a number at once. Each one must therefore be created only
        // when it will be written, and in the order of the file: with the count at 4, a title with
        // segments P, Q and S takes 5, 6 and 7.
        r.Campo(u"lote.sequencia", ++fpQtdRegsLote).Campo(u"movimento", comando);
        return r;
    };

    const QString agencia = PadLeft(OnlyNumber(c.Agencia()) + c.AgenciaDigito, 5, u'0');
    // An account of nine or more digits keeps its last nine, which puts the check digit at the
    // tenth place, where the fields below split it off.
    const QString conta = OnlyNumber(c.Conta()).right(9) + OnlyNumber(c.ContaDigito);
    QString nosso = PadLeft(t.NossoNumero(), 12, u'0') + CalcularDigitoVerificador(ATitulo);
    // Leading zeros go only after the digit is appended: 000000000123 with digit 5 becomes 1235.
    while (nosso.startsWith(u'0'))
        nosso.remove(0, 1);
    // The species and protest methods throw on codes they refuse. They run before the first
    // segment is created, so a refused title does not leave a gap in the numbering.
    const QString especie = DefineEspecieDoc(ATitulo);
    const QString protesto = MontarInstrucoesProtesto400(ATitulo);
    // Interest is cut to the decimals in use before it is tested. With two decimals, 0.004
    // truncates to zero, so the title goes out with interest code 3 and a zero date instead of a
    // charge that the file could not express.
    const double moraTruncada = std::trunc(t.ValorMoraJuros * std::pow(10.0, fpCasasDecimaisMoraJuros)) /
                                std::pow(10.0, fpCasasDecimaisMoraJuros);
    const QString codigoMora = moraTruncada > 0 ? CodigoMoraRemessa(ATitulo) : u"3"_s;

    TRegistroCNAB p = segmento(u"SegmentoP");
    p.Campo(u"agencia", agencia.left(4))
        .Campo(u"agencia.dv", agencia.mid(4, 1))
        .Campo(u"conta", conta.left(9))
        .Campo(u"conta.dv", conta.mid(9, 1))
        .Campo(u"conta_cobranca", conta.left(9))
        .Campo(u"conta_cobranca.dv", conta.mid(9, 1))
        .Campo(u"titulo.nosso_numero", nosso)
        .Campo(u"titulo.caracteristica", CodigoCaracteristicaTitulo(ATitulo))
        .Campo(u"cadastramento", c.TipoCarteira == tctRegistrada ? u"1"_s : u"2"_s)
        .Campo(u"titulo.tipo_documento", TipoDocumentoCedenteRemessa())
        .Campo(u"titulo.especie", especie)
        .Campo(u"juros.codigo", codigoMora)
        .Campo(u"juros.data",
               moraTruncada > 0 ? DataMoraJurosFormatada(ATitulo, u"ddmmyyyy"_s) : u"00000000"_s)
        .Campo(u"juros.valor",
               codigoMora == u"2" ? FormatarValorMoraJuros(15, ATitulo) : CampoValor(t.ValorMoraJuros, 15))
        .Campo(u"desconto.codigo", CodigoDescontoRemessa(ATitulo))
        .Campo(u"protesto.instrucoes", protesto)
        .Campo(u"baixa.dias",
               t.DataBaixa.isValid() ? CampoZ(t.Vencimento().daysTo(t.DataBaixa), 2).left(2) : u"00"_s);
    QString texto = p.Texto();
    // Only a registration, command 01, goes on to the other segments; any other movement consists
    // of segment P alone.
    if (!registro) return texto;

    const TVizeSacado& s = t.Sacado;
    const QString cep = CampoN(OnlyNumber(s.CEP), 8);
    TRegistroCNAB q = segmento(u"SegmentoQ");
    // The inscription code has two characters and this field takes the second: "02" becomes "2".
    q.Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo).mid(1, 1))
        .Campo(u"avalista.tipo_inscricao", CodigoInscricaoAvalista(ATitulo));
    Comum::CamposSacado(q, s, cep);
    texto += u"\r\n"_s + q.Texto();

    // The fine decides whether segment R exists; the second and third discounts and the first two
    // messages travel in it.
    if (t.PercentualMulta > 0) {
        TRegistroCNAB r = segmento(u"SegmentoR");
        auto desconto = [&](int n, TVizeTipoDesconto tipo, const QDate& data, double valor) {
            // A discount that is not granted is written with an empty date and a zero value, even
            // if the title still holds old ones.
            const bool concede = tipo != tdNaoConcederDesconto;
            const QString chave = u"desconto"_s + QString::number(n);
            r.Campo(chave + u".codigo"_s, TipoDescontoToString(tipo))
                .Data(chave + u".data"_s, concede ? data : QDate())
                .Valor(chave + u".valor"_s, concede && valor > 0 ? valor : 0);
        };
        desconto(2, t.TipoDesconto2, t.DataDesconto2, t.ValorDesconto2);
        desconto(3, t.TipoDesconto3, t.DataDesconto3, t.ValorDesconto3);
        // PercentualMulta holds the amount in both cases; the code tells whether it is a fixed
        // value, 1, or a percentage, 2.
        r.Campo(u"multa.codigo", t.MultaValorFixo ? u"1"_s : u"2"_s)
            .Data(u"multa.data", t.DataMulta)
            .Valor(u"multa.valor", t.PercentualMulta)
            .Campo(u"mensagem.1", t.Mensagem.value(0))
            .Campo(u"mensagem.2", t.Mensagem.value(1));
        texto += u"\r\n"_s + r.Texto();
    }
    if (comPix) {
        TRegistroCNAB y = segmento(u"SegmentoY03");
        y.Campo(u"pix.tipo_chave", TipoChaveSantander(c.PIX.TipoChavePIX))
            .Campo(u"pix.chave", c.PIX.Chave)
            .Campo(u"pix.txid", t.QrCode() ? t.QrCode()->txId : QString());
        texto += u"\r\n"_s + y.Texto();
    }
    TRegistroCNAB sgm = segmento(u"SegmentoS");
    // Messages count from 1 and the list from 0, so fields 3 to 7 read entries 2 to 6. A missing
    // entry gives an empty text.
    for (int i = 3; i <= 7; ++i)
        sgm.Campo(u"mensagem."_s + QString::number(i), t.Mensagem.value(i - 1));
    // Segments are joined by line breaks with none after the last, so the result is a single text
    // of several lines.
    return texto + u"\r\n"_s + sgm.Texto();
}

void TVizeBancoSantander::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const QString carteira = CodigoCarteiraSantander(c, t.Carteira());
    fpVlrRegsCobranca += t.ValorDocumento();
    const QString digito = CalcularDigitoVerificador(ATitulo);
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const QString especie = DefineEspecieDoc(ATitulo);
    // Must run before the detail is filled, because it may put 06 into the instructions that the
    // detail writes further down.
    const QString diasProtesto = MontarInstrucoesProtesto400(ATitulo);
    const QString contaFim = c.Conta().right(1);
    const QString contaDv = c.ContaDigito.left(1);
    // The number is the count of lines so far plus one, so it is right only if each record is
    // appended before the next asks for its own. After a header alone, the detail gets 2 and its
    // first message record 3.
    auto sequencia = [&aRemessa] { return qint64(aRemessa.size() + 1); };
    const bool multa = t.PercentualMulta > 0;

    TRegistroCNAB detalhe(RegistroDaPasta(u"Detalhe400"), Fontes(ATitulo));
    // Only carteira code 5 names the collecting agency; the others send five zeros. The number is
    // cut to its last seven digits, while its check digit comes from the separate calculation
    // above.
    detalhe.Campo(u"cedente.tipo_inscricao", c.TipoInscricao() == pJuridica ? u"02"_s : u"01"_s)
        .Campo(u"cedente.transmissao", PadRight(c.CodigoTransmissao.trimmed(), 20, u'0'))
        .Campo(u"titulo.nosso_numero", PadLeft(t.NossoNumero(), 12, u'0').right(7))
        .Campo(u"titulo.nosso_numero.dv", digito)
        .Data(u"abatimento.data", Comum::Desde2000(t.DataAbatimento))
        .Campo(u"multa.codigo", multa ? u"4"_s : u"0"_s)
        .Valor(u"multa.valor", t.PercentualMulta)
        .Data(u"multa.data", t.DataMulta)
        .Campo(u"titulo.carteira", QString::number(StrToIntDef(carteira, 0)).left(1))
        .Campo(u"movimento", comando)
        .Campo(u"agencia_cobradora",
               carteira == u"5" ? OnlyNumber(c.Agencia()) + c.AgenciaDigito : u"00000"_s)
        .Campo(u"titulo.especie", PadLeft(especie, 2, u' '))
        .Campo(u"instrucao.1", t.Instrucao1.trimmed())
        .Campo(u"instrucao.2", t.Instrucao2.trimmed())
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Data(u"desconto.data", Comum::Desde2000(t.DataDesconto))
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco", t.Sacado.Logradouro + u' ' + t.Sacado.Numero)
        .Campo(u"conta.final", contaFim)
        .Campo(u"protesto.dias", diasProtesto)
        .Campo(u"registro.sequencia", sequencia());
    aRemessa.append(Maiusculas(detalhe.Texto()));

    // Writes one record of three messages, starting at the given entry of the list, and appends it
    // at once so that the numbering holds.
    auto mensagem = [&](int primeira) {
        TRegistroCNAB registro(RegistroDaPasta(u"Mensagem400"), Fontes(ATitulo));
        for (int i = 0; i < 3; ++i)
            registro.Campo(u"mensagem."_s + QString::number(i + 1),
                           TextoSemAcento(t.Mensagem.value(primeira + i)));
        registro.Campo(u"conta.final", contaFim)
            .Campo(u"conta.dv", contaDv)
            .Campo(u"registro.sequencia", sequencia());
        aRemessa.append(Maiusculas(registro.Texto()));
    };
    // The first message record is written even when it is empty. The second follows only if one of
    // entries 3 to 5 has text, and entries from 6 on are not sent in this layout.
    mensagem(0);
    auto linha = [&t](int i) { return TextoSemAcento(t.Mensagem.value(i)); };
    if (!linha(3).isEmpty() || !linha(4).isEmpty() || !linha(5).isEmpty()) mensagem(3);

    if (c.PIX.TipoChavePIX != tchNenhuma) {
        // Only a minimum has no code of its own: any value is accepted.
        const QString tipoPagamento = t.TipoPagamento == tpAceita_Valores_entre_Minimo_Maximo ? u"02"_s
                                      : t.TipoPagamento == tpNao_Aceita_Valor_Divergente      ? u"03"_s
                                                                                              : u"01"_s;
        TRegistroCNAB pix(RegistroDaPasta(u"Pix400"), Fontes(ATitulo));
        // Maximum and minimum both carry the document value, whatever the payment type. The
        // transaction id stays empty when the title has no QR code object.
        pix.Campo(u"pix.tipo_pagamento", tipoPagamento)
            .Campo(u"pix.parcelas", t.QtdeParcelas)
            .Valor(u"valor.maximo", t.ValorDocumento())
            .Valor(u"valor.minimo", t.ValorDocumento())
            .Campo(u"pix.tipo_chave", TipoChaveSantander(c.PIX.TipoChavePIX))
            .Campo(u"pix.chave", c.PIX.Chave)
            .Campo(u"pix.txid", t.QrCode() ? t.QrCode()->txId : QString())
            .Campo(u"registro.sequencia", sequencia());
        aRemessa.append(Maiusculas(pix.Texto()));
    }
}

// Every record carries its place in the file, so the count is the trailer's own number.
} // namespace qelt::collection
