// The Bradesco family's numbering and occurrence tables, and Bradesco's own CNAB 400 records
// and return adjustments.
#include "collection/banks/bradesco/BancoBradesco.h"
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"
#include "collection/banks/bradesco/TabelaMotivosTexto.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBradesco, cobBradesco);

TVizeBancoFamiliaBradesco::TVizeBancoFamiliaBradesco(TVizeBanco* AOwner, QStringView pasta,
                                                     QStringView identidade, bool avalista43)
    : TVizeBancoClass(AOwner, pasta, identidade), fAvalista43(avalista43) {}

bool TVizeBancoFamiliaBradesco::Layout240() const {
    return VIZeBoleto().LayoutRemessa == c240;
}

// Reads the remainder left in fpModulo by the latest calculation, so it has meaning only after
// one. With modulo 11, a remainder of 1 would lead to 11 - 1 = 10, which does not fit in one
// digit.
QString TVizeBancoFamiliaBradesco::DigitoFinalModulo() {
    return fpModulo.ModuloFinal == 1 ? u"P"_s : TVizeBancoClass::DigitoFinalModulo();
}

QString TVizeBancoFamiliaBradesco::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    return NumeracaoBradesco::CampoLivre(
        {Cedente().Agencia(), ATitulo->Carteira(), ATitulo->NossoNumero(), Cedente().Conta()});
}

QString TVizeBancoFamiliaBradesco::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    // The digit is calculated anew from the title: carteira 09 and number 12345678901 give
    // "09/12345678901-" followed by it.
    return ATitulo->Carteira() + u'/' + ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

void TVizeBancoFamiliaBradesco::NossoNumeroRemessa400(TVizeTitulo* ATitulo, QString& ANossoNumero,
                                                      QString& ADigito) {
    const QString nosso = ATitulo->NossoNumero();
    // An empty number becomes zeros whoever issues the boleto; a zero one only when the bank
    // issues it. Only the digits are looked at, and a text without digits counts as zero.
    if (nosso.isEmpty() ||
        (Cedente().ResponEmissao == tbBancoEmite && StrToInt64Def(OnlyNumber(nosso), 0) == 0)) {
        ANossoNumero = QString(11, u'0');
        ADigito = u"0"_s;
    } else {
        ANossoNumero = nosso;
        ADigito = CalcularDigitoVerificador(ATitulo);
    }
}

void TVizeBancoFamiliaBradesco::LerCedenteRetorno400(const QStringList& ARetorno, const QString& convenio,
                                                     bool comCodigo) {
    TVizeBoleto& boleto = VIZeBoleto();
    const auto cabecalho = [&](QStringView chave) {
        return Ler(ARetorno[0], u"RetornoHeader400", chave).toString();
    };
    // A file with only its header gives an empty line here, and the detail fields are then read
    // from that. The header itself is indexed directly, so the list must hold at least one line.
    const QString primeira = ARetorno.value(1);
    const auto detalhe = [&](QStringView chave) { return Ler(primeira, u"Retorno400", chave).toString(); };
    const QString codigoEmpresa = cabecalho(u"cedente.codigo").trimmed();
    const QString agencia = detalhe(u"cedente.agencia").trimmed();
    const QString conta = detalhe(u"cedente.conta").trimmed();
    // The file's number and dates are stored before any check, so they remain set when an
    // exception refuses the file.
    boleto.NumeroArquivo = StrToIntDef(cabecalho(u"arquivo.numero"), 0);
    boleto.DataArquivo = DataDDMMYY(cabecalho(u"arquivo.data"));
    boleto.DataCreditoLanc = DataDDMMYY(cabecalho(u"credito.data"));
    // Only 11 marks an individual; an unreadable type turns into 0 and counts as a company.
    const bool cpf = StrToIntDef(detalhe(u"cedente.tipo_inscricao"), 0) == 11;
    ValidarDadosRetorno(agencia, conta);
    TVizeCedente& c = Cedente();
    // Compared as text, with convenio first brought to 20 characters by CampoN. The check applies
    // only when the beneficiary is not to be taken from the file, since otherwise the file's data
    // replace the configured ones.
    if (!boleto.LeCedenteRetorno && codigoEmpresa != CampoN(convenio, 20))
        throw qelt::Exception(u"Código da Empresa do arquivo inválido"_s);
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    // Up to here only the person type of the beneficiary has changed. From here on the file's data
    // overwrite its document, name, agency and account.
    if (!boleto.LeCedenteRetorno) return;
    try {
        c.SetCNPJCPF(detalhe(cpf ? u"cedente.cpf" : u"cedente.documento"));
    } catch (const qelt::Exception&) {
        // a document the beneficiary refuses is not taken
    }
    if (comCodigo) c.CodigoCedente = codigoEmpresa;
    c.Nome = cabecalho(u"cedente.nome").trimmed();
    c.SetAgencia(agencia);
    // No agency digit is read from the file, so "0" replaces whatever was set before.
    c.AgenciaDigito = u"0"_s;
    c.SetConta(conta);
    c.ContaDigito = detalhe(u"cedente.conta.dv");
}

TVizeBancoCorrespondenteBradesco::TVizeBancoCorrespondenteBradesco(TVizeBanco* AOwner, QStringView pasta,
                                                                   QStringView identidade,
                                                                   const TTabelaMotivosTexto& (*motivos)())
    : TVizeBancoClass(AOwner, pasta, identidade), fMotivos(motivos) {}

QString TVizeBancoCorrespondenteBradesco::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                                       int CodMotivo) {
    // The table is fetched through the function at each lookup, so constructing the bank does not
    // need it yet.
    return fMotivos().TextoOuOutros(TipoOcorrencia, CodMotivo);
}

TVizeBancoBradesco::TVizeBancoBradesco(TVizeBanco* AOwner, QStringView pasta, QStringView identidade)
    : TVizeBancoFamiliaBradesco(AOwner, pasta, identidade, false) {}

void TVizeBancoBradesco::NossoNumeroEDigitoRemessa(TVizeTitulo* ATitulo, QString& ANossoNumero,
                                                   QString& ADigito) {
    const QString nosso = ATitulo->NossoNumero();
    if (Cedente().ResponEmissao == tbBancoEmite) {
        // Zeros are recognised by comparing with a run of zeros of the same length, so a number
        // holding any other character counts as a real one.
        if (!nosso.isEmpty() && nosso != QString(nosso.size(), u'0')) {
            ANossoNumero = nosso;
            ADigito = CalcularDigitoVerificador(ATitulo);
        } else {
            // The width of the zeros follows the carteira, unlike the fixed eleven of
            // NossoNumeroRemessa400.
            ANossoNumero = QString(CalcularTamMaximoNossoNumero(ATitulo->Carteira(), nosso), u'0');
            ADigito = u"0"_s;
        }
        return;
    }
    // When the bank does not issue the boleto the number goes as it stands, and even an all-zero
    // one gets a calculated digit. Only an empty number takes "0".
    ANossoNumero = nosso;
    ADigito = nosso.isEmpty() ? u"0"_s : CalcularDigitoVerificador(ATitulo);
}

// The detail, message and guarantor records all pass through here, so the records of one title
// carry the same number and digit. It returns the record it was given, which lets the caller go
// straight on to Texto().
TRegistroCNAB& TVizeBancoBradesco::ComNossoNumero(TRegistroCNAB& r, TVizeTitulo* ATitulo) {
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    return r.Campo(u"titulo.nosso_numero", nosso).Campo(u"titulo.nosso_numero.dv", digito);
}

double TVizeBancoBradesco::ValorMoraJurosDiario(TVizeTitulo* ATitulo) {
    const double v = ATitulo->ValorMoraJuros;
    switch (ATitulo->CodigoMoraJuros) {
    case cjValorDia:
        return v;
    case cjTaxaMensal:
        return v * ATitulo->ValorDocumento() / 100.0 / 30.0;
    case cjValorMensal:
        return v / 30.0;
    case cjTaxaDiaria:
        return v * ATitulo->ValorDocumento() / 100.0;
    default:
        return 0;
    }
}

double TVizeBancoBradesco::PercentualMultaRemessa(TVizeTitulo* ATitulo) {
    // Without MultaValorFixo the field already holds a percentage. With it the field holds an
    // amount: 10.00 on a document of 500.00 is 2 percent. A document value of zero gives 0 and
    // avoids the division.
    if (!ATitulo->MultaValorFixo) return ATitulo->PercentualMulta;
    const double valor = ATitulo->ValorDocumento();
    return valor > 0 ? ATitulo->PercentualMulta / valor * 100.0 : 0;
}

// Returns the record without appending it; the list only supplies the sequence number. The caller
// can still alter the text, as Athena does, but must append it before building the next record.
QString TVizeBancoBradesco::MontarDetalheTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    QString avalistaOuMensagem;
    // The guarantor's document decides, not the name, and takes precedence over the messages. Its
    // block is 15 + 2 + 43 = 60 characters wide. Otherwise the first message line goes here, and
    // the lines after it go to the message record.
    if (!OnlyNumber(a.CNPJCPF).isEmpty())
        avalistaOuMensagem = CampoN(OnlyNumber(a.CNPJCPF), 15) + u"  "_s + CampoA(a.NomeAvalista, 43);
    else if (!t.Mensagem.join(QString()).isEmpty())
        avalistaOuMensagem = t.Mensagem.value(0);
    const QDate desconto = t.DataDesconto;
    const bool comNFe = t.ListaDadosNFe().Count() > 0;

    TRegistroCNAB r(
        DescricoesDados::Registro(u"bradesco", comNFe ? u"Detalhe400(true)" : u"Detalhe400(false)"),
        Fontes(ATitulo));
    // The carteira goes as a number, so "09" becomes 9 and text that is no number becomes 0. The
    // fine and the daily interest go as whole hundredths: a fine of 2 percent is 200, interest of
    // 1.00 a day is 100.
    r.Campo(u"titulo.carteira", StrToInt64Def(t.Carteira().trimmed(), 0))
        .Campo(u"conta.dv", QString(c.ContaDigito).remove(u' '))
        .Campo(u"multa.codigo", t.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Campo(u"multa.percentual", RoundHalfEven(PercentualMultaRemessa(ATitulo) * 100))
        .Valor(u"desconto.por_dia", t.ValorDescontoAntDia)
        .Campo(u"emissao_boleto", IdentificacaoEmissaoBoleto(ATitulo))
        .Campo(u"movimento", TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo))
        .Campo(u"titulo.especie", DefineEspecieDoc(ATitulo))
        .Campo(u"instrucoes", MontarInstrucoesProtesto400(ATitulo))
        .Campo(u"juros.por_dia", RoundHalfEven(ValorMoraJurosDiario(ATitulo) * 100))
        .Data(u"desconto.data", Comum::Desde2000(desconto))
        .Campo(u"sacado.tipo_inscricao", CodigoInscricaoSacado(ATitulo))
        .Campo(u"sacado.endereco", s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento + u' ' + s.Bairro)
        .Campo(u"sacado.mensagem", s.Mensagem)
        .Campo(u"avalista_ou_mensagem", avalistaOuMensagem)
        .Campo(u"registro.sequencia", aRemessa.size() + 1);
    if (comNFe) r.Campo(u"nfe.chave", t.ListaDadosNFe()[0]->ChaveNFe);
    return MaiusculasAZ(ComNossoNumero(r, ATitulo).Texto());
}

QString TVizeBancoBradesco::MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) {
    TVizeTitulo& t = *ATitulo;
    // Changes the title's own messages, even when no record results. The detail is built earlier
    // and so still sees the original text; a caller that needs it afterwards must keep a copy.
    for (QString& linha : t.Mensagem)
        linha = TextoSemAcento(linha).toUpper();
    if (t.Mensagem.size() < 2) return {};
    TRegistroCNAB r(DescricoesDados::Registro(u"bradesco", u"Mensagens400"), Fontes(ATitulo));
    for (int i = 1; i <= 4; ++i)
        r.Campo(u"mensagem."_s + QString::number(i + 1), t.Mensagem.value(i));
    r.Data(u"desconto2.data", t.DataDesconto2)
        .Valor(u"desconto2.valor", t.ValorDesconto2)
        .Data(u"desconto3.data", t.DataDesconto3)
        .Valor(u"desconto3.valor", t.ValorDesconto3)
        .Campo(u"titulo.carteira", StrToInt64Def(t.Carteira().trimmed(), 0))
        .Campo(u"registro.sequencia", nRegistro + 1);
    // Returned without the MaiusculasAZ pass that the detail and guarantor builders apply
    // themselves; GerarRegistroTransacao400 applies it before appending.
    return ComNossoNumero(r, ATitulo).Texto();
}

QString TVizeBancoBradesco::MontarRegistroAvalista400(TVizeTitulo* ATitulo, const QStringList& aRemessa) {
    const TVizeSacadoAvalista& a = ATitulo->Sacado.SacadoAvalista;
    // Here the name decides, while the detail looks at the document, so a guarantor with a
    // document but no name appears only in the detail.
    if (a.NomeAvalista.isEmpty()) return {};
    TRegistroCNAB r(DescricoesDados::Registro(u"bradesco", u"Avalista400"), Fontes(ATitulo));
    r.Campo(u"avalista.endereco", (a.Logradouro + u' ' + a.Numero + u' ' + a.Bairro).trimmed())
        .Campo(u"conta", Cedente().Conta())
        .Campo(u"registro.sequencia", aRemessa.size() + 1);
    return MaiusculasAZ(ComNossoNumero(r, ATitulo).Texto());
}

void TVizeBancoBradesco::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    // The order of these steps fixes the numbering: after a lone header the detail is 2, the
    // message record 3 and the guarantor record 4, or 3 when there are no messages to send.
    aRemessa.append(MontarDetalheTransacao400(ATitulo, aRemessa));
    const QString mensagens = MontaInstrucoesCNAB400(ATitulo, int(aRemessa.size()));
    if (!mensagens.isEmpty()) aRemessa.append(MaiusculasAZ(mensagens));
    const QString avalista = MontarRegistroAvalista400(ATitulo, aRemessa);
    if (!avalista.isEmpty()) aRemessa.append(avalista);
}

QString TVizeBancoBradesco::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    // Motive 5 is looked up as "05", the two-digit form of the table. The call is virtual, so a
    // derived bank that overrides the text form also answers for numbers.
    return CodMotivoRejeicaoToDescricao(TipoOcorrencia, CampoZ(CodMotivo, 2));
}

QString TVizeBancoBradesco::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                         const QString& CodMotivo) {
    QString texto;
    if (TTabelaMotivosTexto::Dados(u"bradesco", u"Motivos").Buscar(TipoOcorrencia, CodMotivo, texto))
        return texto;
    return CodMotivo + u" - Outros Motivos"_s;
}

QString TVizeBancoBradesco::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasBradesco::CodigoRemessa(TipoOcorrencia, Layout240());
}

void TVizeBancoBradesco::LerRetorno400(QStringList& ARetorno) {
    // The guard puts the width back, also when the reader stops.
    TGuardaLayout guarda(*this);
    // The increment must follow the guard, which has saved the width by then; otherwise each file
    // read would leave the width one larger.
    if (VIZeBoleto().LerNossoNumeroCompleto) ++fpTamanhoMaximoNossoNum;
    TVizeBancoClass::LerRetorno400(ARetorno);
}

void TVizeBancoBradesco::LerRetorno400Transacao4(TVizeTitulo* ATitulo, const QString& ALinha) {
    if (!ATitulo) return;
    // Bradesco's own record, also for the layouts on it that keep their records elsewhere.
    const TDescricaoRegistro& pix = DescricoesDados::Registro(u"bradesco", u"RetornoPix400");
    auto ler = [&](QStringView chave) {
        const TCampoCNAB* campo = pix.Campo(chave);
        // Copy counts positions from 1, as the field descriptions do, so the start is used
        // unchanged. A line too short for a field gives empty text.
        return Copy(ALinha, campo->de, campo->Largura()).trimmed();
    };
    const QString url = ler(u"pix.url");
    const QString txid = ler(u"pix.txid");
    // The QR code is filled only when both the address and the identifier are present; with one
    // missing, the title keeps what it had.
    if (!url.isEmpty() && !txid.isEmpty()) ATitulo->QrCode()->PIXQRCodeDinamico(url, txid, ATitulo);
}

} // namespace qelt::collection

namespace qelt::collection::OcorrenciasBradesco {

QString CodigoRemessa(TVizeTipoOcorrencia tipo, bool c240) {
    // A type without a row in the chosen table yields "01".
    return TextosDados::CodigoDoTipo(u"bradesco", c240 ? u"Comandos240" : u"Comandos400", tipo, u"01");
}

QString Especie(QStringView pasta, QStringView tabela, const QString& especie, const QString& padrao) {
    const char* codigo = TextosDados::TextoDoCodigo(pasta, tabela, especie);
    // Only a missing row, reported as a null pointer, gives padrao; a row with an empty text gives
    // that empty text.
    return codigo ? QString::fromUtf8(codigo) : padrao;
}

} // namespace qelt::collection::OcorrenciasBradesco
