// Itaú remittances. CNAB 400: header, the ordinary detail (record 1 with the fine, PIX and
// e-mail records 2, 3 and 5) or the direct-collection detail (61 with its messages, 62).
// CNAB 240: segments P, Q and, with a second or third discount or a fine, R; the headers and
// trailers are the layout base's with Itaú's hooks.
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/itau/BancoItau.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Street, number and complement as one address field.
TPartes EnderecoItau(const QString& logradouro, const QString& numero, const QString& complemento) {
    // Segment Q and the three CNAB 400 records that carry an address build it here, so a change to
    // the separators reaches all four.
    return Juntos(logradouro, u" ", numero, u" ", complemento);
}

} // namespace

// The guarantor's document is looked at only for CNAB 400; under another layout the answer depends
// on the company alone. GerarRegistroTransacao400 relies on 3 and 4 to choose whose document goes
// beside the code.
QString TVizeBancoItau::CodigoInscricaoEmpresa(TVizeTitulo* ATitulo) {
    const QString avalista = OnlyNumber(ATitulo->Sacado.SacadoAvalista.CNPJCPF);
    if (VIZeBoleto().LayoutRemessa == c400 && !avalista.isEmpty()) {
        // Punctuation is removed first, so only the count of digits matters: 11 for code 3, 14 for
        // code 4. A document of another length gives 9 even if the company's type is known.
        if (avalista.size() == 11) return u"3"_s;
        if (avalista.size() == 14) return u"4"_s;
        return u"9"_s;
    }
    const TVizePessoaCedente tipo = Cedente().TipoInscricao();
    return tipo == pFisica ? u"1"_s : (tipo == pJuridica ? u"2"_s : u"9"_s);
}

void TVizeBancoItau::GerarRegistroHeader400(int, QStringList& ARemessa) {
    // Fontes is called without a title here, as the header comes before the titles and belongs to
    // none of them. The account and the file date are set by name on top of it.
    TRegistroCNAB registro(RegistroDaPasta(u"Header400"), Fontes());
    registro.Campo(u"conta", Cedente().Conta()).Data(u"arquivo.data", AgoraBoleto().date());
    ARemessa.append(Maiusculas(registro.Texto()));
}

// Gives an empty text for a title without messages, and GerarDetalheDireta400 then appends
// nothing. The number passed in is that of the preceding record, so 7 here produces a record
// numbered 8.
QString TVizeBancoItau::MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) {
    const QStringList& mensagem = ATitulo->Mensagem;
    if (mensagem.isEmpty()) return {};
    TRegistroCNAB registro(RegistroDaPasta(u"Mensagem400"));
    // Fills the keys mensagem.1 to mensagem.5, while the list counts from 0. Missing messages
    // become empty strings through value, and those after the fifth are left out.
    for (int i = 0; i < 5; ++i)
        registro.Campo(QStringLiteral("mensagem.%1").arg(i + 1), mensagem.value(i));
    return registro.Campo(u"registro.sequencia", qint64(nRegistro + 1)).Texto();
}

// Writes one title as one or more records at the end of aRemessa. The list itself is the sequence
// counter, so each record must be appended before the next one is numbered. With the header alone
// in the list, a title with a fine and a PIX key but no e-mail record takes 2, 3 and 4.
void TVizeBancoItau::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;

    const QString dataMora = DataMoraJurosFormatada(ATitulo, u"ddmmyy"_s);
    const QString inscricaoEmpresa = CodigoInscricaoEmpresa(ATitulo);
    // Both calls are handed the modifiable title and stand ahead of the reading of Instrucao1,
    // Instrucao2 and the protest days. Moving them lower could leave the detail with values from
    // before their work.
    MontarInstrucoesProtesto400(ATitulo);
    DefinirDataProtestoNegativacao(ATitulo);

    QString texto;
    // The messages become one line with single spaces between them; the final trim removes the
    // space left by the last one.
    for (const QString& linha : t.Mensagem)
        texto += linha.trimmed() + u' ';
    texto = texto.trimmed();

    const QString i1 = t.Instrucao1.trimmed(), i2 = t.Instrucao2.trimmed();
    QString sacador;
    // One 40-character field with three uses. Code 94 takes precedence over 93 and fills the field
    // with up to 30 characters of message and no date; otherwise the layout is 30 of message or
    // guarantor's name, 4 blanks and the 6-digit interest date.
    if (i1 == u"94" || i2 == u"94")
        sacador = CampoA(texto.left(30), 40);
    else if (i1 == u"93" || i2 == u"93")
        sacador = CampoA(texto.left(30), 30) + CampoB(4) + dataMora;
    else
        sacador = CampoA(a.NomeAvalista, 30) + CampoB(4) + dataMora;

    // Direct collection ends the work here, so the fine, PIX and e-mail records below belong to
    // ordinary titles only.
    if (CarteiraDoTipo(t.Carteira().trimmed(), "direta")) {
        GerarDetalheDireta400(ATitulo, aRemessa);
        return;
    }

    TRegistroCNAB detalhe(RegistroDaPasta(u"Detalhe400"), Fontes(ATitulo));
    // Here and in the later records values are tied to fields by key, so a key must match the
    // record's description; the order of the calls follows no column order.
    detalhe.Campo(u"cedente.tipo_inscricao", inscricaoEmpresa)
        .Campo(u"cedente.documento",
               OnlyNumber(inscricaoEmpresa == u"3" || inscricaoEmpresa == u"4" ? a.CNPJCPF : c.CNPJCPF()))
        .Campo(u"titulo.nosso_numero", PadLeft(t.NossoNumero(), 8, u'0'))
        .Campo(u"movimento", TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo))
        .Campo(u"titulo.especie", DefineEspecieDoc(ATitulo))
        .Campo(u"instrucao.1", i1)
        .Campo(u"instrucao.2", i2)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.data", DefineDataDesconto(ATitulo, u"ddmmyy"_s))
        .Valor(u"desconto.valor", qMax(t.ValorDesconto, 0.0))
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco", EnderecoItau(s.Logradouro, s.Numero, s.Complemento))
        .Campo(u"sacador", sacador)
        .Campo(u"protesto.dias", DiasProtestoEscritos(ATitulo))
        .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
    aRemessa.append(Maiusculas(detalhe.Texto()));

    // Record 2 exists only for a fine above zero. MultaValorFixo tells how the same
    // PercentualMulta field is to be read: code 1 for a fixed amount, code 2 otherwise.
    if (t.PercentualMulta > 0) {
        TRegistroCNAB multa(RegistroDaPasta(u"Multa400"));
        multa.Campo(u"multa.codigo", t.MultaValorFixo ? u"1"_s : u"2"_s)
            .Data(u"multa.data", t.DataMulta)
            .Valor(u"multa.valor", t.PercentualMulta)
            .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
        aRemessa.append(Maiusculas(multa.Texto()));
    }

    // Key and txId exclude each other: the key is written only while the title has no txId. A
    // title without a QR code gives a null pointer and is treated as having an empty txId.
    if (!c.PIX.Chave.isEmpty()) {
        const TVizeBoletoPIXQRCode* qr = t.QrCode();
        const QString txId = qr ? qr->txId : QString();
        TRegistroCNAB pix(RegistroDaPasta(u"Pix400"));
        pix.Campo(u"pix.chave", txId.isEmpty() ? c.PIX.Chave : QString())
            .Campo(u"pix.location", txId)
            .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
        aRemessa.append(pix.Texto()); // an e-mail key or a location id is read as written
    }

    // Either the payer's e-mail or a guarantor's document brings this record into the file, so the
    // e-mail field may well be empty.
    if (!s.Email.isEmpty() || !a.CNPJCPF.isEmpty()) {
        // Returns date and value together so that both follow the same test. A discount not above
        // zero gives 6 and 13 blanks instead of zeros, which is why the results are passed on as
        // ready text with Campo and not through Data and Valor.
        auto desconto = [](double valor, const QDate& data) {
            return std::pair(valor > 0 ? DataCNAB(data, u"ddmmyy"_s) : CampoB(6),
                             valor > 0 ? CampoValor(valor, 13) : CampoB(13));
        };
        const auto [data2, valor2] = desconto(t.ValorDesconto2, t.DataDesconto2);
        const auto [data3, valor3] = desconto(t.ValorDesconto3, t.DataDesconto3);
        TRegistroCNAB email(RegistroDaPasta(u"Email400"), Fontes(ATitulo));
        email.Campo(u"avalista.tipo_inscricao", CodigoInscricaoAvalista(ATitulo))
            .Campo(u"avalista.endereco", EnderecoItau(a.Logradouro, a.Numero, a.Complemento))
            .Campo(u"avalista.bairro", a.Bairro)
            .Campo(u"avalista.cep", OnlyNumber(a.CEP))
            .Campo(u"avalista.cidade", a.Cidade)
            .Campo(u"avalista.uf", a.UF)
            .Campo(u"desconto2.data", data2)
            .Campo(u"desconto2.valor", valor2)
            .Campo(u"desconto3.data", data3)
            .Campo(u"desconto3.valor", valor3)
            .Campo(u"registro.sequencia", qint64(aRemessa.size() + 1));
        aRemessa.append(Maiusculas(email.Texto()));
    }
}

// Writes the direct-collection detail and, when there are messages, the record that follows it.
// Called only from GerarRegistroTransacao400, after the protest instructions have been set on the
// title.
void TVizeBancoItau::GerarDetalheDireta400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeSacado& s = t.Sacado;
    // Fixed before the list grows: with 4 records present the detail is number 5, and the message
    // record, counting on from it, is 6.
    const int sequencia = int(aRemessa.size() + 1);
    TRegistroCNAB direta(RegistroDaPasta(u"Direta400"), Fontes(ATitulo));
    direta.Campo(u"titulo.nosso_numero", PadLeft(t.NossoNumero(), 8, u'0'))
        .Campo(u"titulo.nosso_numero.dv", MontarCampoNossoNumero(ATitulo).right(1))
        .Campo(u"titulo.especie", DefineEspecieDoc(ATitulo))
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco", EnderecoItau(s.Logradouro, s.Numero, s.Complemento))
        .Campo(u"local_pagamento", RemoverAcentos(t.LocalPagamento))
        .Campo(u"registro.sequencia", qint64(sequencia));
    aRemessa.append(Maiusculas(direta.Texto()));
    const QString mensagens = MontaInstrucoesCNAB400(ATitulo, sequencia);
    if (!mensagens.isEmpty()) aRemessa.append(Maiusculas(mensagens));
}

// Builds P, then Q, then R when needed, and returns them as one text instead of appending to a
// list. The lot and collection totals are members that carry over from title to title, so call it
// once per title and in file order.
QString TVizeBancoItau::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    ++fpQtdRegsCobranca;
    const QString movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);

    DefinirDataProtestoNegativacao(ATitulo);
    fpVlrRegsCobranca += t.ValorDocumento();
    // Each segment of the title: its place in the lot and the title's command.
    auto segmento = [&](QStringView chave) {
        // The increment happens at creation, not when the text is read. Creating a segment and
        // then dropping it would leave a gap in the numbering.
        TRegistroCNAB r(RegistroDaPasta(chave), Fontes(ATitulo));
        r.Campo(u"lote.sequencia", ++fpQtdRegsLote).Campo(u"movimento", movimento);
        return r;
    };

    // Both tests are needed: a missing write-off date must not count, and one on or before the due
    // date would give zero or negative days. Due on 1 June and written off on 31 June's eve, the
    // 30th, gives code 1 and 29.
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento();
    TRegistroCNAB p = segmento(u"SegmentoP");
    // The number is filled with zeros on the left to 8 places, so 123 becomes 00000123. Negative
    // interest and discount values are raised to 0 before they are written.
    p.Campo(u"titulo.nosso_numero", PadLeft(t.NossoNumero(), 8, u'0'))
        .Campo(u"titulo.nosso_numero.dv", CalcularDigitoVerificador(ATitulo))
        .Campo(u"titulo.especie", DefineEspecieDoc(ATitulo))
        .Campo(u"juros.data", DataMoraJurosFormatada(ATitulo, u"ddmmyyyy"_s))
        .Valor(u"juros.valor", qMax(t.ValorMoraJuros, 0.0))
        .Campo(u"desconto.data", DefineDataDesconto(ATitulo, u"ddmmyyyy"_s))
        .Valor(u"desconto.valor", qMax(t.ValorDesconto, 0.0))
        .Campo(u"protesto.codigo", CodigoProtestoNegativacao(ATitulo))
        .Campo(u"protesto.dias", DiasProtestoEscritos(ATitulo))
        .Campo(u"baixa.codigo", baixa ? u"1"_s : u"0"_s)
        .Campo(u"baixa.dias", baixa ? CampoZ(t.Vencimento().daysTo(t.DataBaixa), 2) : u"00"_s);

    const TVizeSacado& s = t.Sacado;
    TRegistroCNAB q = segmento(u"SegmentoQ");
    q.Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco", EnderecoItau(s.Logradouro, s.Numero, s.Complemento))
        .Campo(u"avalista.tipo_inscricao", CodigoInscricaoAvalista(ATitulo));

    QString texto = Linhas({p.Texto(), q.Texto()});
    const bool movimentoComR = movimento == u"01" || movimento == u"49" || movimento == u"31";
    // Two conditions must hold: a command that accepts R, and at least one value above zero to put
    // in it. A fine alone is enough, and the discount fields then get null dates.
    if (movimentoComR && (t.ValorDesconto2 > 0 || t.ValorDesconto3 > 0 || t.PercentualMulta > 0)) {
        const bool multa = t.PercentualMulta > 0;
        TRegistroCNAB r = segmento(u"SegmentoR");
        r.Data(u"desconto2.data", t.ValorDesconto2 > 0 ? t.DataDesconto2 : QDate())
            .Valor(u"desconto2.valor", t.ValorDesconto2)
            .Data(u"desconto3.data", t.ValorDesconto3 > 0 ? t.DataDesconto3 : QDate())
            .Valor(u"desconto3.valor", t.ValorDesconto3)
            .Campo(u"multa.codigo", multa ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"0"_s)
            // A fine without a date writes zeros, never the zero date as a day.
            .Data(u"multa.data", multa ? t.DataMulta : QDate())
            .Valor(u"multa.valor", multa ? t.PercentualMulta : 0);
        texto += u"\r\n"_s + r.Texto();
    }
    return texto;
}

} // namespace qelt::collection
