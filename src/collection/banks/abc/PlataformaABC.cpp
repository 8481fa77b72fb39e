/*
 * Computes the check digit, bar code field and printed fields of the platform's banks, and writes
 * and reads its CNAB 400 lines. Columns are not written in the code: fields are addressed by keys
 * such as "titulo.nosso_numero", looked up in the "abc" descriptions whichever bank is calling.
 * For a remittance, the free functions fill a TRegistroCNAB and return or append the finished
 * line. For a return, Leitura400 supplies positions, LerCabecalho400 takes the file date and
 * checks the beneficiary, and LerDetalheRetorno400 reads the rest of a detail line.
 */
#include "collection/banks/abc/PlataformaABC.h"
#include "collection/TextosDados.h"

#include "collection/BancoClass.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/comum/Comum.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// The view is copied into a QString because the object outlives the argument it points to.
TVizeBancoPlataformaABC::TVizeBancoPlataformaABC(TVizeBanco* AOwner, QStringView pasta,
                                                 QStringView especieOutros)
    : TVizeBancoClass(AOwner, pasta), fEspecieOutros(especieOutros.toString()) {}

// Agency and carteira go in as stored, and only the number is brought to a width, the configured
// fpTamanhoMaximoNossoNum. The check digit depends on this exact string, so a bank that composes
// it differently overrides this method and keeps the calculation.
QString TVizeBancoPlataformaABC::ComporBaseNossoNumero(TVizeTitulo* ATitulo) {
    return Cedente().Agencia() + ATitulo->Carteira() +
           CampoN(ATitulo->NossoNumero(), fpTamanhoMaximoNossoNum);
}

// Nothing is cached: the digit is worked out again for the bar code, the printed number and the
// detail record, so all three follow the title's current data.
QString TVizeBancoPlataformaABC::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return Comum::DigitoModulo10(fpModulo, ComporBaseNossoNumero(ATitulo));
}

// Overriding this changes the bar code alone. The check digit and the printed number take the
// carteira straight from the title.
QString TVizeBancoPlataformaABC::CodigoCarteiraBanco(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira();
}

// The widths add up to 4 + 3 + 7 + 10 and one check digit, the 25 positions of a Brazilian bar
// code's free field. Any change to one width must be made up in another.
QString TVizeBancoPlataformaABC::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return CampoN(c.Agencia(), 4) + CampoN(CodigoCarteiraBanco(ATitulo), 3) + CampoN(c.Operacao, 7) +
           CampoN(ATitulo->NossoNumero(), 10) + CalcularDigitoVerificador(ATitulo);
}

// Gives agency and its digit, carteira, then number and check digit, in the form
// AAAAD/CCC/NNNNNNNNNN-V for a four-digit agency and a three-digit carteira.
QString TVizeBancoPlataformaABC::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + ATitulo->Carteira() + u'/' +
           CampoN(ATitulo->NossoNumero(), 10) + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoPlataformaABC::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

} // namespace qelt::collection

namespace qelt::collection::PlataformaABC {

using namespace Qt::Literals::StringLiterals;

namespace {

// A guarantor with a document has the type 5 record and the "03"/"04" kinds.
bool TemAvalista(const TVizeTitulo& titulo) {
    // Trimmed, so a document made only of spaces counts as no guarantor. The detail and the type 5
    // record both ask this function, which keeps the inscription kind of one in step with the
    // presence of the other.
    return !titulo.Sacado.SacadoAvalista.CNPJCPF.trimmed().isEmpty();
}

// The especie's code (exact case); any other especie unchanged.
QString CodigoEspecie400(const QString& especie) {
    for (const TCodigoTexto& e : TextosDados::Textos(u"abc", u"Especies400"))
        if (especie == QLatin1StringView(e.texto)) return CampoZ(e.codigo, 2);
    return especie;
}

// The payer's or guarantor's street, number and complement; only the street loses its accents.
QString EnderecoABC(const QString& logradouro, const QString& numero, const QString& complemento) {
    // Both separators are written even when a part is empty: street "Rua A" with number "10" and
    // no complement gives "Rua A 10 " with a trailing space.
    return TextoSemAcento(logradouro) + u' ' + numero + u' ' + complemento;
}

// An explicit number of days wins over the protest date. Otherwise the days are counted from the
// due date, so due on the 10th and protest on the 15th gives 5. A protest date before the due date
// gives a negative number, which the caller has to handle.
qint64 DiasDeProtestoABC(const TVizeTitulo& t) {
    if (t.DiasDeProtesto() > 0) return t.DiasDeProtesto();
    if (t.DataProtesto().isValid() && t.Vencimento().isValid())
        return t.Vencimento().daysTo(t.DataProtesto());
    return 0;
}

// A field of the platform's records read: the abc folder's, whichever bank reads the file.
const TCampoCNAB& CampoABC(QStringView registro, QStringView chave) {
    // A key the description lacks raises an exception naming record and key, so a misspelt key
    // cannot pass as an empty field.
    const TCampoCNAB* campo = DescricoesDados::Registro(u"abc", registro).Campo(chave);
    if (!campo) throw EVizeBoleto(QStringLiteral("Registro %1: não há o campo \"%2\"").arg(registro, chave));
    return *campo;
}

// Descriptions count columns from 1 and mid() from 0, hence the minus one: a field at 18-37 is
// read as mid(17, 20). A field without a position gives an empty view, and a short line gives what
// is left of it. The result points into `linha`, which must outlive it.
QStringView LerABC(QStringView linha, QStringView registro, QStringView chave) {
    const TCampoCNAB& campo = CampoABC(registro, chave);
    return campo.de > 0 ? linha.mid(campo.de - 1, campo.Largura()) : QStringView();
}

TPosicao PosicaoABC(QStringView chave) {
    const TCampoCNAB& campo = CampoABC(u"Retorno400", chave);
    return campo.de > 0 ? TPosicao{campo.de, campo.Largura()} : TPosicao{};
}

} // namespace

QString Detalhe400(TVizeBancoClass& banco, TVizeTitulo& t, const QString& codigoEmpresa, qint64 sequencia) {
    const TVizeCedente& c = banco.Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;

    // The company is the guarantor when there is one (kinds 03 and 04), else the beneficiary.
    const bool avalista = TemAvalista(t);
    // Must look at the same party as the document written below, or kind and number would describe
    // different people.
    const bool fisica = avalista ? a.Pessoa == pFisica : c.TipoInscricao() == pFisica;

    // With a fixed amount, the division by 100 for the percentage and the multiplication by 100
    // for cents cancel out: 2% of 200.00 is 200 * 2 = 400, that is 4.00. As a percentage, the rate
    // is written with four decimals, so 2% becomes 20000. Without a fine, code and value both stay
    // at zero.
    QString codigoMulta = u"0"_s;
    qint64 multa = 0;
    if (t.MultaValorFixo) {
        codigoMulta = u"1"_s;
        multa = RoundHalfEven(t.ValorDocumento() * t.PercentualMulta);
    } else if (t.PercentualMulta > 0) {
        codigoMulta = u"2"_s;
        multa = RoundHalfEven(t.PercentualMulta * 10000);
    }

    // Compared as numbers, so "004" and "4" are the same carteira. A carteira that is not a number
    // becomes 0 and gets modality "0".
    const int carteira = StrToIntDef(t.Carteira(), 0);
    const QString modalidade =
        (carteira == 4 || carteira == 110) ? u"4"_s : ((carteira == 6 || carteira == 121) ? u"6"_s : u"0"_s);
    const qint64 diasProtesto = DiasDeProtestoABC(t);

    // The chain sets the fields that need this platform's rules; the others are left to the
    // description and to the sources from banco.Fontes.
    TRegistroCNAB registro(DescricoesDados::Registro(u"abc", u"Detalhe400"), banco.Fontes(&t));
    // The kind is 1 or 2 for the beneficiary and 3 or 4 for the guarantor, the higher of each pair
    // for a company. A guarantor that is a company gives 3 + 1, written "04". Protest days feed
    // two fields: when positive, the first instruction is "00" and the days are written; otherwise
    // it is "10" and qMax keeps a negative count out of the record.
    registro.Campo(u"cedente.tipo_inscricao", CampoZ((avalista ? 3 : 1) + (fisica ? 0 : 1), 2))
        .Campo(u"cedente.documento", OnlyNumber(avalista ? a.CNPJCPF : c.CNPJCPF()))
        .Campo(u"cedente.codigo", codigoEmpresa)
        .Campo(u"titulo.nosso_numero", t.NossoNumero())
        .Campo(u"titulo.nosso_numero.dv", banco.CalcularDigitoVerificador(&t))
        .Campo(u"multa.codigo", codigoMulta)
        .Campo(u"multa.valor", multa)
        .Campo(u"multa.dias", multa > 0 ? u"01"_s : u"00"_s)
        .Campo(u"carteira.modalidade", modalidade)
        .Campo(u"movimento",
               TextosDados::CodigoDoTipo(u"abc", u"CodigoMovimento400", t.OcorrenciaOriginal.Tipo, u"01"))
        .Campo(u"titulo.especie", CodigoEspecie400(t.EspecieDoc))
        .Campo(u"instrucao.1", diasProtesto > 0 ? u"00"_s : u"10"_s)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Data(u"desconto.data", t.DataDesconto)
        .Valor(u"desconto.valor", t.ValorDesconto)
        .Campo(u"sacado.tipo_inscricao", s.Pessoa == pFisica ? u"01"_s : u"02"_s)
        .Campo(u"sacado.nome", TextoSemAcento(s.NomeSacado))
        .Campo(u"sacado.endereco", EnderecoABC(s.Logradouro, s.Numero, s.Complemento))
        .Campo(u"sacado.bairro", TextoSemAcento(s.Bairro))
        .Campo(u"sacado.cidade", TextoSemAcento(s.Cidade))
        .Campo(u"sacado.uf", TextoSemAcento(s.UF))
        .Campo(u"protesto.dias", qMax<qint64>(diasProtesto, 0))
        .Campo(u"registro.sequencia", sequencia);
    return MaiusculasAZ(registro.Texto());
}

QString BeneficiarioFinal400(const TVizeTitulo& t, const QString& tipoInscricao, qint64 sequencia) {
    // The empty string means there is no record, so the caller must test for it before adding a
    // line or moving on the sequence.
    if (!TemAvalista(t)) return {};
    const TVizeSacadoAvalista& a = t.Sacado.SacadoAvalista;
    TRegistroCNAB registro(DescricoesDados::Registro(u"abc", u"BeneficiarioFinal400"));
    registro.Campo(u"avalista.tipo_inscricao", tipoInscricao)
        .Campo(u"avalista.documento", OnlyNumber(a.CNPJCPF))
        .Campo(u"avalista.endereco", EnderecoABC(a.Logradouro, a.Numero, a.Complemento))
        .Campo(u"avalista.bairro", TextoSemAcento(a.Bairro))
        .Campo(u"avalista.cep", OnlyNumber(a.CEP))
        .Campo(u"avalista.cidade", TextoSemAcento(a.Cidade))
        .Campo(u"avalista.uf", TextoSemAcento(a.UF))
        .Campo(u"registro.sequencia", sequencia);
    return MaiusculasAZ(registro.Texto());
}

QString Mensagem400(const QStringList& linhas, qint64 sequencia) {
    if (linhas.join(u'\n').isEmpty()) return {};
    TRegistroCNAB registro(DescricoesDados::Registro(u"abc", u"Mensagem400"));
    // value() returns an empty string past the end of the list, so fewer than five lines leave the
    // remaining messages blank. Lines after the fifth are not written.
    for (int i = 0; i < 5; ++i)
        registro.Campo(QStringLiteral("mensagem.%1").arg(i + 1), TextoSemAcento(linhas.value(i)));
    return MaiusculasAZ(registro.Campo(u"registro.sequencia", sequencia).Texto());
}

// The sequence is the record's place in `remessa`, which must therefore hold one entry per line
// already written. With 2 lines present and 4 NF-e, two records are appended, numbered 3 and 4,
// the second with one slot in use. A title without NF-e adds nothing.
void AcrescentarNFe400(const TVizeTitulo& t, QStringList& remessa) {
    for (int inicio = 0; inicio < t.ListaDadosNFe().Count(); inicio += 3) {
        TRegistroCNAB registro(DescricoesDados::Registro(u"abc", u"NFe400"));
        CamposNFe(registro, t, inicio, 3);
        remessa.append(registro.Campo(u"registro.sequencia", qint64(remessa.size() + 1)).Texto());
    }
}

void CamposNFe(TRegistroCNAB& registro, const TVizeTitulo& titulo, int inicio, int quantas,
               const QString& chaveAusente) {
    const TVizeListadeNFes& notas = titulo.ListaDadosNFe();
    for (int k = inicio; k < inicio + quantas; ++k) {
        // Null marks a slot beyond the last document; it is still written, with zero, an invalid
        // date and `chaveAusente`, so that no slot of the record is left unset.
        const TVizeDadosNFe* nfe = k < notas.Count() ? &*notas[k] : nullptr;
        // Slot names restart at 1 in each record: with inicio = 3, the document at index 4 goes to
        // "nfe.2.".
        const QString chave = QStringLiteral("nfe.%1.").arg(k - inicio + 1);
        registro.Campo(chave + u"numero"_s, nfe ? nfe->NumNFe : QString())
            .Valor(chave + u"valor"_s, nfe ? nfe->ValorNFe : 0)
            .Data(chave + u"emissao"_s, nfe ? nfe->EmissaoNFe : QDate())
            .Campo(chave + u"chave"_s, nfe ? nfe->ChaveNFe : chaveAusente);
    }
}

TLeitura400 Leitura400() {
    TLeitura400 leitura;
    // Pairs each member with its field key, so one more position takes one more row. Members not
    // listed keep the default they get from TLeitura400.
    const std::pair<TPosicao TLeitura400::*, const char16_t*> chaves[] = {
        {&TLeitura400::carteira, u"titulo.carteira"},
        {&TLeitura400::valorOutrosCreditos, u"titulo.outros_creditos"},
        {&TLeitura400::valorPago, u"titulo.valor_pago"},
        {&TLeitura400::valorOutrasDespesas, u"titulo.outras_despesas"},
        {&TLeitura400::liquidacaoBanco, u"liquidacao.banco"},
        {&TLeitura400::liquidacaoAgencia, u"liquidacao.agencia"},
        {&TLeitura400::dataCredito, u"credito.data"}};
    for (const auto& [membro, chave] : chaves)
        leitura.*membro = PosicaoABC(chave);
    return leitura;
}

void LerCabecalho400(TVizeBancoClass& banco, const QStringList& retorno) {
    TVizeBoleto& boleto = banco.VIZeBoleto();
    TVizeCedente& cedente = banco.Cedente();
    // The list must hold at least the header line. The detail may be missing: value(1) then gives
    // an empty string, and the fields read from it come out empty.
    const QString& header = retorno[0];
    const QString primeiro = retorno.value(1);
    auto doDetalhe = [&](QStringView chave) { return LerABC(primeiro, u"Retorno400", chave); };
    boleto.DataArquivo = DataDDMMYY(LerABC(header, u"RetornoHeader400", u"arquivo.data"));
    // Only kind 1 is a person; any other value, including an unreadable one, counts as a company.
    const TVizePessoa tipo = StrToIntDef(doDetalhe(u"cedente.tipo_inscricao"), 0) == 1 ? pFisica : pJuridica;
    const QString codigoArquivo = doDetalhe(u"cedente.codigo").toString();
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = LerABC(header, u"RetornoHeader400", u"cedente.nome").trimmed().toString();
        // The kind first, so that the document is checked as what it is.
        cedente.SetTipoInscricao(tipo);
        cedente.SetCNPJCPF(doDetalhe(u"cedente.documento").trimmed().toString());
        cedente.CodigoCedente = codigoArquivo.trimmed();
    }
    // Both sides are trimmed because the code in the file is padded to its column width. When the
    // beneficiary was just taken from the file, the two are equal and the check passes.
    if (cedente.CodigoCedente.trimmed() != codigoArquivo.trimmed())
        throw qelt::Exception(
            QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do componente %2.")
                .arg(codigoArquivo, cedente.CodigoCedente));
    // Set after the check, so a file with another beneficiary's code does not change the kind of a
    // configured one. It applies even when the rest of the beneficiary is not read from the file.
    cedente.SetTipoInscricao(tipo);
}

} // namespace qelt::collection::PlataformaABC

namespace qelt::collection {

void TVizeBancoPlataformaABC::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                   const TLeitura400&) {
    // Only the first motive's column is looked up. The three codes are two columns wide and
    // adjacent, so they start at that column, 2 after it and 4 after it.
    const int motivos = PlataformaABC::CampoABC(u"Retorno400", u"motivos").de;
    LerMotivosRecusa400(ALinha, ATitulo, {motivos, motivos + 2, motivos + 4}, 2);
    LerEspecieCaracteristica400(ALinha, *ATitulo, fEspecieOutros);
}

} // namespace qelt::collection
