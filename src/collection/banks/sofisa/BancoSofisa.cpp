// Banco Sofisa under its two arrangements, which write Sofisa's own header, message record and
// most of the detail alike. Through Itaú: Itaú's boleto and CNAB 400 reader with Sofisa's
// remittance records, 637 in the files and its occurrence codes. Through Santander: Santander's
// numbering and bar code under Sofisa's name and its own CNAB 400 return.
#include "collection/banks/sofisa/BancoSofisa.h"
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesBase.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoSofisaItau, cobBancoSofisaItau);
QELT_REGISTRAR_BANCO(TVizeBancoSofisaSantander, cobBancoSofisaSantander);

namespace {

// Whole days from the due date to a later date, "00" otherwise: through Santander the first two
// digits, through Itaú as CampoZ gives them.
QString DiasSofisaSantander(const QDate& vencimento, const QDate& data) {
    // The date must be strictly later than the due date; on the due date itself the result is
    // "00". A date 7 days later gives "07".
    if (!data.isValid() || data <= vencimento) return u"00"_s;
    return PadLeft(QString::number(vencimento.daysTo(data)), 2, u'0').left(2);
}

// Accepts the same dates as the function above and differs only in how the number of days is
// written.
QString DiasSofisaItau(const QDate& vencimento, const QDate& data) {
    if (!data.isValid() || !(data > vencimento)) return u"00"_s;
    return CampoZ(vencimento.daysTo(data), 2);
}

// A field of the folder's records read: the class keeps Itaú's folder for Itaú's own reading.
QStringView LerSofisa(const QString& linha, QStringView registro, QStringView chave) {
    // The view returned points into linha, so the line must still exist while the result is used.
    // A key the record does not have gives an empty view, which a caller using StrToIntDef reads
    // as its default.
    const TCampoCNAB* campo = DescricoesDados::Registro(u"sofisa", registro).Campo(chave);
    return campo ? CopyView(linha, campo->de, campo->Largura()) : QStringView();
}

// Sofisa's own records, the same under both arrangements.
QString MensagemSofisa(const QStringList& linhas, qint64 sequencia) {
    // Holds five texts; value supplies an empty string for those missing. The text is returned
    // without capitals, so each caller passes it through MaiusculasAZ.
    TRegistroCNAB mensagem(DescricoesDados::Registro(u"sofisa", u"Mensagem400"));
    for (int i = 0; i < 5; ++i)
        mensagem.Campo(QStringLiteral("mensagem.%1").arg(i + 1), linhas.value(i));
    mensagem.Campo(u"registro.sequencia", sequencia);
    return mensagem.Texto();
}

// Fills just the fields that both arrangements write alike; each caller adds its own afterwards.
// The days of protest come in ready-made because the two arrangements format them differently.
void CamposSofisa(TRegistroCNAB& detalhe, const TVizeCedente& c, const TVizeTitulo& t, qint64 sequencia,
                  const QString& diasProtesto) {
    const TVizeSacado& s = t.Sacado;
    const QDate desconto = t.DataDesconto;
    // Guards the index [0] below: without an NF-e the list is empty and the key is sent as an
    // empty string. Only the first NF-e of the list is used.
    const bool nfe = t.ListaDadosNFe().Count() > 0;
    // MultaValorFixo decides the decimals of the fine, 2 for a fixed amount and 4 for a
    // percentage, in the same 13 positions.
    detalhe.Campo(u"cedente.tipo_inscricao", c.TipoInscricao() == pJuridica ? u"02"_s : u"01"_s)
        .Campo(u"transmissao.codigo", c.CodigoTransmissao.trimmed())
        .Campo(u"multa.codigo", t.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Campo(u"multa.valor", CampoValorCurto(t.PercentualMulta, 13, t.MultaValorFixo ? 2 : 4))
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Data(u"desconto.data", Comum::Desde2000(desconto))
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"sacado.tipo_inscricao", Comum::CodigoPessoa(s.Pessoa))
        .Campo(u"sacado.endereco", Juntos(s.Logradouro, u" ", s.Numero))
        .Campo(u"protesto.dias", diasProtesto)
        .Campo(u"registro.sequencia", sequencia)
        .Campo(u"nfe.chave", nfe ? t.ListaDadosNFe()[0]->ChaveNFe : QString());
}

} // namespace

TVizeBancoSofisaSantander::TVizeBancoSofisaSantander(TVizeBanco* AOwner)
    : TVizeBancoClass(AOwner, u"sofisa") {}

// Only the nosso número enters the digit, not the carteira, so changing the carteira in
// MontarCampoNossoNumero leaves the digit as it was.
QString TVizeBancoSofisaSantander::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return Comum::DigitoModulo11(fpModulo, ATitulo->NossoNumero());
}

QString TVizeBancoSofisaSantander::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    // The remittance's one-digit carteira as the bank's own.
    const QString carteira = TextosDados::ColunaDoCodigo(u"sofisa", u"kCarteirasSofisaSantander",
                                                         StrToIntDef(ATitulo->Carteira(), 0), 1);
    // This changes the title itself, not just the text being built: code that reads Carteira after
    // this call gets the replaced value. A carteira without an entry in the table is left alone.
    if (!carteira.isEmpty()) ATitulo->SetCarteira(carteira);
    // Twelve digits, a space and the check digit: 123 is shown as "000000000123", a space and its
    // digit.
    return PadLeft(ATitulo->NossoNumero(), 12, u'0') + u' ' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoSofisaSantander::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    // Without an agency digit the code stands alone. Otherwise agency 1234, digit 5 and code
    // 7654321 give "1234-5/7654321".
    if (c.AgenciaDigito.isEmpty()) return c.CodigoCedente;
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

QString TVizeBancoSofisaSantander::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    // The code is built without its general check digit, which is calculated over this text. The
    // widths are 4 + 4 + 10, then a free field of 1 + 7 + 13 + 1 + 3 = 25, in all 43 characters.
    // The nosso número may have 12 digits at most, since with its own digit it must fit in 13; a
    // longer one would shift what follows.
    const QString composto = u"0339"_s + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                             CampoValor(ATitulo->ValorDocumento(), 10) + u"9"_s +
                             PadLeft(c.CodigoCedente.trimmed(), 7, u'0') +
                             PadLeft(ATitulo->NossoNumero() + CalcularDigitoVerificador(ATitulo), 13, u'0') +
                             u"0"_s + PadLeft(c.Modalidade.trimmed(), 3, u'0');
    // The general digit goes in fifth place, between the leading "0339" and the rest, and brings
    // the 43 characters to the 44 of a bar code.
    return u"0339"_s + DigitoGeralCodigoBarras(composto) + composto.mid(4);
}

QString TVizeBancoSofisaSantander::GerarRegistroHeader240(int) {
    throw qelt::Exception(u"Não permitido para o layout deste banco."_s);
}

void TVizeBancoSofisaSantander::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString daRemessa = TextosDados::ColunaDoCodigo(u"sofisa", u"kCarteirasRemessaSofisaSantander",
                                                          StrToIntDef(t.Carteira(), 0), 1);
    // A carteira missing from the table goes out as its own number, and a non-numeric one as 0.
    const int carteira = daRemessa.isEmpty() ? StrToIntDef(t.Carteira(), 0) : daRemessa.toInt();
    // Carteira 5 alone sends the agency: "1234" with digit "5" gives "12345". The others send five
    // zeros.
    const QString agenciaCobradora =
        carteira == 5 ? PadLeft(OnlyNumber(c.Agencia()) + c.AgenciaDigito, 5, u'0') : u"00000"_s;
    const QString diasProtesto = DiasSofisaSantander(t.Vencimento(), t.DataProtesto());
    // Instruction 06 is filled in only when there are protest days, the first instruction is blank
    // and the second is not already 06. An instruction chosen by the user is thus not replaced
    // here.
    if (diasProtesto != u"00" && t.Instrucao1.trimmed().isEmpty() && t.Instrucao2.trimmed() != u"06")
        t.Instrucao1 = u"06"_s;
    // Must stay after the test above, which reads the old Instrucao2. Both assignments alter the
    // title, so whoever reads it afterwards sees the new instructions.
    t.Instrucao2 = u"00"_s;
    const bool nfe = t.ListaDadosNFe().Count() > 0;
    // Null when the species has no code in the table; the title's own text is then sent below.
    const char* especie =
        TextosDados::TextoDoCodigo(u"sofisa", u"kEspeciesSofisaSantander", t.EspecieDoc.trimmed());

    TRegistroCNAB detalhe(RegistroDaPasta(u"DetalheSantander444"), Fontes(ATitulo));
    // The record's number is its place in the file: with one line already in aRemessa, this detail
    // is number 2.
    CamposSofisa(detalhe, c, t, aRemessa.size() + 1, diasProtesto);
    // The last 12 digits of the nosso número are sent, but its check digit is calculated over the
    // full number. Where the title names no avalista, the beneficiary's own name goes in that
    // field.
    detalhe.Campo(u"titulo.nosso_numero", t.NossoNumero().right(12))
        .Campo(u"titulo.nosso_numero.dv", CalcularDigitoVerificador(ATitulo))
        .Campo(u"multa.dias", DiasSofisaSantander(t.Vencimento(), t.DataMulta))
        .Campo(u"titulo.carteira", QString::number(carteira))
        .Campo(u"movimento", TextosDados::CodigoDoTipo(u"sofisa", u"MovimentoSofisaSantander",
                                                       t.OcorrenciaOriginal.Tipo, u"01"))
        .Campo(u"agencia_cobradora", agenciaCobradora)
        .Campo(u"titulo.especie", especie ? QString::fromLatin1(especie) : t.EspecieDoc)
        .Campo(u"instrucao.1", t.Instrucao1.trimmed())
        .Campo(u"avalista.nome",
               s.SacadoAvalista.NomeAvalista.isEmpty() ? c.Nome : s.SacadoAvalista.NomeAvalista);
    QString texto = detalhe.Texto();
    // Without an NF-e the detail ends at 400.
    if (!nfe) texto = texto.left(400);
    aRemessa.append(MaiusculasAZ(texto));
    // The size is read again after the detail has been appended, so the message gets the following
    // number: after a detail numbered 2 it is 3.
    if (!t.Mensagem.isEmpty()) aRemessa.append(MaiusculasAZ(MensagemSofisa(t.Mensagem, aRemessa.size() + 1)));
}

// The occurrence table is CNAB 400's: CNAB 240 refused both ways.
TVizeTipoOcorrencia TVizeBancoSofisaSantander::CodOcorrenciaToTipo(int CodOcorrencia) {
    // Checked before the base class is asked, because its answer would come from CNAB 400 codes
    // and be wrong for c240.
    if (VIZeBoleto().LayoutRemessa == c240)
        throw qelt::Exception(u"Código de ocorrência não implementado para c240!"_s);
    return TVizeBancoClass::CodOcorrenciaToTipo(CodOcorrencia);
}

QString TVizeBancoSofisaSantander::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    if (VIZeBoleto().LayoutRemessa == c240) throw qelt::Exception(u"c240 não implementado!"_s);
    return TVizeBancoClass::TipoOcorrenciaToCod(TipoOcorrencia);
}

QString
TVizeBancoSofisaSantander::CodMotivoRejeicaoToDescricaoSofisaSantander(TVizeTipoOcorrencia TipoOcorrencia,
                                                                       const QString& CodMotivo) {
    // Every layout except c400 is refused here, whereas the two methods above refuse only c240.
    if (VIZeBoleto().LayoutRemessa != c400) throw qelt::Exception(u"cnab 240 não implementado!"_s);
    // Works in two steps: the occurrence type gives the name of a motive table, then the code is
    // looked up in that table. A type without a table gives an empty text, while a code missing
    // from its table gives the "não reconhecido" text.
    const QString tabela = TextosDados::CodigoDoTipo(u"sofisa", u"MotivosSantander", TipoOcorrencia, {});
    if (tabela.isEmpty()) return {};
    // fromUtf8 turns a null pointer into an empty string, so a code that is not found needs no
    // separate null test.
    const QString texto = QString::fromUtf8(TextosDados::TextoDoCodigo(u"sofisa", tabela, CodMotivo));
    if (texto.isEmpty()) return u"?? Código de motivo não reconhecido!"_s;
    return CodMotivo + u' ' + texto;
}

void TVizeBancoSofisaSantander::LerRetorno240(QStringList&) {
    // Refused before anything is read: the title list stays as it was.
    throw qelt::Exception(u"Leitura de retorno padrão CNAB 240 não implementada para Sofisa AutBank!"_s);
}

void TVizeBancoSofisaSantander::ConferirBancoRetorno400(const QStringList& ARetorno) {
    // The first line is indexed directly, so the list must not be empty. A blank or non-numeric
    // bank field reads as -1 and is refused, and either of the class's two bank numbers is
    // accepted.
    const int banco = StrToIntDef(Ler(ARetorno[0], u"RetornoHeader400", u"banco"), -1);
    if (banco != fpNumero && banco != fpNumeroCorrespondente)
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
}

void TVizeBancoSofisaSantander::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    // With value, a file that has only a header gives an empty line instead of an invalid index,
    // and every detail field then reads as empty. The line is kept in a local because Ler returns
    // views that need living text.
    const QString d = ARetorno.value(1);
    auto detalhe = [&](QStringView chave) { return Ler(d, u"Retorno400", chave).toString(); };
    // Type 1 means a CPF, which has a field of its own in the record; every other value, blank
    // included, is read as a CNPJ.
    const bool cpf = StrToIntDef(detalhe(u"cedente.tipo_inscricao"), 0) == 1;
    const QString documento = detalhe(cpf ? u"cedente.cpf" : u"cedente.documento");
    const QString agencia = detalhe(u"cedente.agencia").trimmed();
    boleto.DataCreditoLanc = DataDDMMYY(Ler(ARetorno[0], u"RetornoHeader400", u"arquivo.data"));
    // Called before the beneficiary is touched: if it raises, name, document, agency and account
    // keep their values. DataCreditoLanc has already been set by then.
    ValidarDadosRetorno(agencia, QString(), documento);
    c.Nome = Ler(ARetorno[0], u"RetornoHeader400", u"cedente.nome").trimmed().toString();
    try {
        c.SetCNPJCPF(documento);
    } catch (const EVizeBoleto&) {
        // as every layout of the frame: a document the beneficiary refuses is not taken
    }
    c.SetAgencia(agencia);
    c.AgenciaDigito = detalhe(u"cedente.agencia.dv");
    // The account is not read from the file. The empty account passed to ValidarDadosRetorno
    // matches this, and any account the beneficiary had is cleared along with its digit.
    c.SetConta(QString());
    c.ContaDigito.clear();
    boleto.DataArquivo = boleto.DataCreditoLanc;
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
}

void TVizeBancoSofisaSantander::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                     const TLeitura400&) {
    TVizeTitulo& t = *ATitulo;
    auto ler = [&](QStringView chave) { return Ler(ALinha, u"Retorno400", chave).toString(); };
    t.NossoNumeroCorrespondente = ler(u"titulo.nosso_numero_correspondente");
    // The default of -1 keeps a blank species field from being looked up as code 0. If the table
    // has no entry, the title keeps the species it had.
    const QString sigla = TextosDados::ColunaDoCodigo(u"sofisa", u"kEspeciesRetornoSofisaSantander",
                                                      StrToIntDef(ler(u"titulo.especie"), -1), 1);
    if (!sigla.isEmpty()) t.EspecieDoc = sigla;
    // Motives are read only for a positive occurrence code; blank, non-numeric or zero ends the
    // reading here, after the fields above have been stored.
    if (StrToIntDef(ler(u"ocorrencia"), 0) <= 0) return;
    const QString motivos = ler(u"motivos");
    // The field holds up to four motives of two characters, and the first "00" or blank pair ends
    // the list. "03170000" gives 03 and 17. A short line ends it as well, because mid past the end
    // returns an empty string.
    for (int k = 0; k < 8; k += 2) {
        const QString motivo = motivos.mid(k, 2);
        if (motivo == u"00" || motivo.trimmed().isEmpty()) break;
        // The text depends on the occurrence type, so OcorrenciaOriginal.Tipo must be set before
        // this method runs.
        AdicionarMotivo(t, motivo,
                        CodMotivoRejeicaoToDescricaoSofisaSantander(t.OcorrenciaOriginal.Tipo, motivo));
    }
}

TVizeBancoSofisaItau::TVizeBancoSofisaItau(TVizeBanco* AOwner) : TVizeBancoItau(AOwner) {
    // Runs after the base constructor has finished, so the identity from the "sofisa" folder is
    // applied over what the base class has set.
    AplicarIdentidade(TextosDados::Linhas(u"sofisa", u"IdentidadeItau"), u"IdentidadeItau");
}

QList<const TDescricaoRegistro*> TVizeBancoSofisaItau::DescricoesRegistros() const {
    return DescricoesBase::Todas() + DescricoesDados::Lista(u"sofisa", u"TodasItau");
}

QString TVizeBancoSofisaItau::CodMotivoRejeicaoToDescricaoSofisa(TVizeTipoOcorrencia TipoOcorrencia,
                                                                 const QString& CodMotivo) {
    // The misses are treated differently from the Santander arrangement: a type without a table
    // gives, for "05", the text "05 - Outros Motivos", and a code missing from its table gives an
    // empty string. The text found is returned without the code in front.
    const QString tabela = TextosDados::CodigoDoTipo(u"sofisa", u"MotivosItau", TipoOcorrencia, {});
    if (tabela.isEmpty()) return CodMotivo + u" - Outros Motivos"_s;
    // The CS motive is the Santander arrangement's only.
    if (CodMotivo == u"CS" && tabela == u"kEntradaRejeitadaSofisa") return {};
    return QString::fromUtf8(TextosDados::TextoDoCodigo(u"sofisa", tabela, CodMotivo));
}

QString TVizeBancoSofisaItau::GerarRegistroHeader240(int) {
    throw EVizeBoleto(u"Não permitido para o layout deste banco."_s);
}

void TVizeBancoSofisaItau::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    // Compared as a number, so "0109" passes too, while blank or non-numeric text counts as 0 and
    // is refused. The check comes first, so a refused title is left unchanged and nothing is
    // appended.
    if (StrToIntDef(t.Carteira(), 0) != 109)
        throw qelt::Exception(
            u"Carteira não permitida, aceita por enquanto apenas carteira 109(Código 4)."_s);

    const QString sigla = t.EspecieDoc.trimmed();
    const char* codigo = TextosDados::TextoDoCodigo(u"sofisa", u"kEspeciesSofisaItau", sigla);
    // A species not in the table, or that is its own code, goes as stored.
    const QString especie =
        codigo && sigla != QLatin1StringView(codigo) ? QString::fromLatin1(codigo) : t.EspecieDoc;

    // A protest date after the due date: its days, and the protest instruction where none is.
    const QString diasProtesto = DiasSofisaItau(t.Vencimento(), t.DataProtesto());
    // The conditional selects which of the two fields to assign. A blank Instrucao1 receives 06;
    // otherwise Instrucao2 does, and whatever it held is lost. The change stays in the title, and
    // the field chain below sends the new values.
    if (diasProtesto != u"00" && t.Instrucao1.trimmed() != u"06" && t.Instrucao2.trimmed() != u"06")
        (t.Instrucao1.trimmed().isEmpty() ? t.Instrucao1 : t.Instrucao2) = u"06"_s;

    TRegistroCNAB detalhe(DescricoesDados::Registro(u"sofisa", u"DetalheItau444"), Fontes(ATitulo));
    CamposSofisa(detalhe, c, t, aRemessa.size() + 1, diasProtesto);
    // Thirteen digits of the nosso número are sent here, one more than through Santander, and no
    // check digit field is set.
    detalhe.Campo(u"titulo.nosso_numero", t.NossoNumero().right(13))
        .Campo(u"multa.dias", DiasSofisaItau(t.Vencimento(), t.DataMulta))
        .Campo(u"movimento",
               TextosDados::CodigoDoTipo(u"sofisa", u"MovimentoSofisa", t.OcorrenciaOriginal.Tipo, u"01"))
        .Campo(u"titulo.especie", especie)
        .Campo(u"instrucao.1", t.Instrucao1.trimmed())
        .Campo(u"instrucao.2", t.Instrucao2.trimmed())
        .Campo(u"sacado.nome_repetido", s.NomeSacado);
    QString texto = MaiusculasAZ(detalhe.Texto());
    // The detail has not been appended yet, so the message is size + 2 and not size + 1. With one
    // line already in the file the detail is 2 and the message 3, the same numbering as in the
    // other arrangement.
    if (!t.Mensagem.isEmpty()) texto += u"\r\n"_s + MensagemSofisa(t.Mensagem, aRemessa.size() + 2);
    // The split puts detail and message into aRemessa as separate entries. The numbering relies on
    // this, since the next title counts the entries; one joined entry would make its sequence one
    // too low.
    aRemessa.append(MaiusculasAZ(texto).split(u"\r\n"_s));
}

void TVizeBancoSofisaItau::LerRetorno400(QStringList& ARetorno) {
    TGuardaLayout guarda(*this); // 341 again after the reading, whatever happens
    // An empty list gets one empty line so that index 0 is valid. The bank field then reads as -1
    // and the file is refused with the normal message.
    if (ARetorno.isEmpty()) ARetorno.append(QString());
    // The base reader called at the end works with this number in place. The guard above must
    // therefore exist before the assignment, so that an exception also puts the old number back.
    fpNumero = fpNumeroCorrespondente;
    if (StrToIntDef(LerSofisa(ARetorno[0], u"RetornoHeaderItau400", u"banco"), -1) != 637)
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
    // The text has to be copied with toString in this same statement: the view points into the
    // temporary string returned by value, which is gone once the statement ends. A file without a
    // detail line sets the code to empty.
    Cedente().CodigoCedente =
        LerSofisa(ARetorno.value(1), u"RetornoDetalheItau400", u"cedente.codigo").trimmed().toString();
    // Called last, once the bank has been checked and CodigoCedente holds the code read from the
    // file.
    TVizeBancoItau::LerRetorno400(ARetorno);
}

} // namespace qelt::collection
